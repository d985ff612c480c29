#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The leaderboard popup with its rows, ladder, progress bar, prize buttons, claim popup and
// presents popup (RankingUi). Built hidden.
void BuildRankingPopup(engine::Transform& canvas);
// Makes the menu's leaderboard door open that popup.
void RegisterRankingDoor();
