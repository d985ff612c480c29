#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

namespace render_test {

// A headless engine with a camera drawing into a 100 x 200 render texture: orthographic size 5
// makes 20 pixels per world unit, with world (0, 0) at pixel (50, 100).
class RenderTest : public testing_support::EngineTest {
 protected:
  static constexpr int kWidth = 100;
  static constexpr int kHeight = 200;

  RenderTest() {
    target_ = engine::RenderTexture::Create(kWidth, kHeight);
    auto* object = engine::GameObject::Create("Camera");
    object->transform().SetPosition({0, 0, -10});
    camera_ = &object->AddComponent<engine::Camera>();
    camera_->orthographicSize = 5.0f;
    camera_->backgroundColor = engine::Color::black();
    camera_->SetTargetTexture(target_);
  }

  // A one-unit square sprite of plain white.
  static std::shared_ptr<engine::Sprite> WhiteSquare() {
    auto texture = engine::Texture::Create(4, 4);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) texture->SetPixel32(x, y, {255, 255, 255, 255});
    texture->Apply();
    return engine::Sprite::Create(texture, {0.5f, 0.5f}, 4.0f);
  }

  engine::SpriteRenderer& AddSprite(const std::string& name, glm::vec3 position,
                                    engine::Color color,
                                    std::shared_ptr<engine::Sprite> sprite = WhiteSquare()) {
    auto* object = engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    auto& renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.color = color;
    return renderer;
  }

  // Draws one frame and reads the camera's picture.
  std::shared_ptr<engine::Texture> Draw() {
    Frames(1);
    return target_->ReadPixels();
  }

  // Pixel of the world point (x, y) in a picture drawn by the fixture's camera.
  static engine::Color32 At(const engine::Texture& picture, float x, float y) {
    return picture.GetPixel32(static_cast<int>(50 + x * 20), static_cast<int>(100 + y * 20));
  }

  std::shared_ptr<engine::RenderTexture> target_;
  engine::Camera* camera_ = nullptr;
};

}  // namespace render_test
