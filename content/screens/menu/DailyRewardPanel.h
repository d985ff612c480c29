#pragma once

namespace engine {
class Transform;
}
class Recycled_DailyRewardUI;

// Builds the daily reward's full screen on `canvas`: the seven days with their prizes (each
// day's coming, today and claimed looks), the two claims and the close button, resting
// closed, and the component that runs it.
Recycled_DailyRewardUI& BuildDailyRewardPanel(engine::Transform& canvas);
