#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

class KitSprite;

namespace engine {
class Transform;
}

// A kit sprite of the older look at a position and size of its parent, canvas units.
KitSprite& KitPicture(std::string name, engine::Transform& parent, std::string_view sprite,
                      glm::vec2 position, glm::vec2 size);
