#pragma once

#include <functional>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The rank-up popup: the new rank's badge and name, and a button that closes it and opens
// the leaderboard through `openRanking`. Built hidden.
engine::GameObject& BuildRankUpPopup(engine::Transform& canvas, std::function<void()> openRanking);
// The notice that the game is offline, with a button that closes it. Built hidden.
engine::GameObject& BuildNoInternetNotice(engine::Transform& canvas);
