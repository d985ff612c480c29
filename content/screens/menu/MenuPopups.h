#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The rank-up popup: a badge of the new rank and a button that closes it. Built hidden.
engine::GameObject& BuildRankUpPopup(engine::Transform& canvas);
// The notice that the game is offline, with a button that closes it. Built hidden.
engine::GameObject& BuildNoInternetNotice(engine::Transform& canvas);
