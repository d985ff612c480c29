/*
 * Checks the orthographic camera's conversions between world, viewport and screen points, the
 * pixel area it draws to, and which camera counts as the main one. Cameras are built as components
 * on new game objects; the expected numbers follow from the screen or target size, the camera's
 * position and orthographicSize, which is half the height of the view.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Camera;

class CameraTest : public testing_support::EngineTest {
 protected:
  Camera& MakeCamera(const char* name, glm::vec3 position, float size) {
    auto* object = engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    auto& camera = object->AddComponent<Camera>();
    camera.orthographicSize = size;
    return camera;
  }
};

void ExpectNear(glm::vec3 got, glm::vec3 expected, const char* what) {
  EXPECT_NEAR(got.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, expected.y, 1e-3f) << what;
  EXPECT_NEAR(got.z, expected.z, 1e-3f) << what;
}

TEST_F(CameraTest, ConvertsBetweenWorldViewportAndScreen) {
  // The headless screen is 540 x 960: half width = 8 x 540 / 960 = 4.5 world units.
  Camera& camera = MakeCamera("Camera", {10, 5, -10}, 8.0f);
  ASSERT_EQ(engine::RenderSystem::Ensure().screenSize(), glm::ivec2(540, 960));
  struct Case {
    const char* what;
    glm::vec3 world, viewport, screen;
  };
  // For "upper right", x is 14.5 - 10 = 4.5, one half width, and y is 13 - 5 = 8, one half height,
  // giving viewport (1, 1); z is the distance from the camera, 2 + 10 = 12. "Outside" shows that
  // nothing is clamped: 0.5 + 9 / 9 = 1.5.
  const Case cases[] = {
      {"centre", {10, 5, 0}, {0.5f, 0.5f, 10}, {270, 480, 10}},
      {"upper right", {14.5f, 13, 2}, {1, 1, 12}, {540, 960, 12}},
      {"lower left", {5.5f, -3, -10}, {0, 0, 0}, {0, 0, 0}},
      {"outside", {19, 5, 0}, {1.5f, 0.5f, 10}, {810, 480, 10}},
  };
  for (const Case& c : cases) {
    ExpectNear(camera.WorldToViewportPoint(c.world), c.viewport, c.what);
    ExpectNear(camera.WorldToScreenPoint(c.world), c.screen, c.what);
    ExpectNear(camera.ViewportToWorldPoint(c.viewport), c.world, c.what);
    ExpectNear(camera.ScreenToWorldPoint(c.screen), c.world, c.what);
    ExpectNear(camera.ScreenToViewportPoint(c.screen), c.viewport, c.what);
    ExpectNear(camera.ViewportToScreenPoint(c.viewport), c.screen, c.what);
  }
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetThePixelRect) {
  Camera& camera = MakeCamera("Camera", {0, 0, -10}, 5.0f);
  // The rect holds fractions of the target: half of 540 gives both the offset and the width of
  // 270.
  camera.rect = {0.5f, 0, 0.5f, 1};
  EXPECT_EQ(camera.pixelRect(), (engine::Rect{270, 0, 270, 960}));
  EXPECT_NEAR(camera.aspect(), 270.0f / 960.0f, 1e-6f);
  // The left edge of the half-screen view is world x = -5 x 270 / 960.
  ExpectNear(camera.ScreenToWorldPoint({270, 480, 10}), {-5.0f * 270 / 960, 0, 0}, "left edge");

  camera.rect = {0, 0, 1, 1};
  // A 200 x 100 target has aspect 2, so the half width is 5 x 2 = 10 and the top right corner lies
  // at (10, 5).
  camera.SetTargetTexture(engine::RenderTexture::Create(200, 100));
  EXPECT_EQ(camera.pixelWidth(), 200);
  EXPECT_EQ(camera.pixelHeight(), 100);
  ExpectNear(camera.ViewportToWorldPoint({1, 1, 10}), {10, 5, 0}, "wide target");

  // The screen changes while the texture is still the target; dropping the texture must pick up
  // the new width.
  engine::RenderSystem::Ensure().SetScreenSize({960, 540});
  camera.SetTargetTexture(nullptr);
  EXPECT_EQ(camera.pixelWidth(), 960);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera("First", {0, 0, -10}, 5);
  Camera& tagged = MakeCamera("Tagged", {0, 0, -10}, 5);
  // With no tag set, main still gives the first camera, although this one's lower depth puts it
  // ahead in allCameras.
  tagged.depth = -1;
  EXPECT_EQ(Camera::main(), &first);
  tagged.gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  tagged.SetEnabled(true);

  const auto all = Camera::allCameras();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &tagged);  // lower depth first

  engine::Object::Destroy(&tagged.gameObject());
  // A frame runs before the checks, by which time the destroyed camera must have left the list.
  Frames(1);
  EXPECT_EQ(Camera::main(), &first);
  EXPECT_EQ(Camera::allCameras().size(), 1u);
}

}  // namespace
