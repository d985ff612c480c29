#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The bot names of content/data/versus/bot_names.json; an entry the name rule refuses is
// skipped (logged).
std::vector<std::string> LoadBotNames();

// The opponent search popup on the menu's `canvas`, hidden until a search starts: the search
// clock and animation, then the two avatars and names, the accept countdown and the answers.
// Wires the surviving FindMatchUi to it (with the menu's touch blocker), and gives it the bot
// names and one avatar per doll.
void BuildFindMatchPopup(engine::Transform& canvas, engine::GameObject* raycastPrevent);
