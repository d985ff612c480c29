#pragma once

namespace engine {
class Transform;
}
class MissionProgress;

// Builds the mission event's widget of a run on the run's canvas: the task icon, the
// progress bar, the step's bonus, the time left in the period and the explanation bubble,
// at the top left below the HUD's top row.
MissionProgress& BuildMissionWidget(engine::Transform& canvas);
