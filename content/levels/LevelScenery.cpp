/*
 * Builds what stands behind a level's ground from a SceneryTheme: AddBackdrop hangs ParallaxLayer
 * children under the level root, and AddProp hangs scaled sprites there. Backdrop sizes and
 * offsets are multiples of the starting view, so a theme carries no measurements and suits a
 * camera of another size. Neither function keeps state here or looks for earlier objects, so a
 * second call adds a second set.
 */
#include "content/levels/LevelScenery.h"

#include <string>

#include "content/templates/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParallaxLayer.h"
#include "engine/render/SpriteRenderer.h"

namespace scenery {
namespace {

// Backdrop art is decoded at this size whatever its size in the world.
constexpr glm::vec2 kBandPixels{1024.0f, 256.0f};
// Every prop is requested at this pixel height and then scaled, so its height in the world does
// not change the picture's resolution.
constexpr float kPropPixelsTall = 192.0f;

std::shared_ptr<engine::Sprite> Art(const char* file, glm::vec2 pixels) {
  return ArtLibrary::Sprite(file, pixels / ArtLibrary::kPixelsPerUnit);
}

// `order` counts up from kBackdropOrder: the glow at 0 sorts at -100 and the middle band at 4
// sorts at -96, still behind the props at -30.
engine::ParallaxLayer& Layer(engine::GameObject& root, const char* name, int order) {
  engine::GameObject& object = *engine::GameObject::Create(name, &root.transform());
  auto& layer = object.AddComponent<engine::ParallaxLayer>();
  layer.sortingOrder = kBackdropOrder + order;
  return layer;
}

}  // namespace

// Layers are created back to front: as `order` climbs, depth falls, outdoors from 1.0 for the glow
// to 0.6 for the middle band. A new layer needs both values to agree, or a distant one would cover
// a nearer one.
void AddBackdrop(engine::GameObject& root, const SceneryTheme& theme, glm::vec2 reference,
                 float referenceSize, float horizon) {
  const auto place = [&](engine::ParallaxLayer& layer, float depth, glm::vec2 anchor,
                         glm::vec2 tile) {
    layer.depth = depth;
    layer.anchor = anchor;
    layer.tileSize = tile;
    layer.reference = reference;
    layer.referenceSize = referenceSize;
  };
  // The full height of the starting view. With referenceSize 50 it is 100, which makes the far
  // band's tile 180 by 45.
  const float span = referenceSize * 2.0f;
  // A glow that brightens the sky towards the horizon, fixed on the screen.
  engine::ParallaxLayer& glow = Layer(root, "SkyGlow", 0);
  glow.sprite = Art("backdrop/sky_glow", {16.0f, 256.0f});
  glow.color = theme.indoor ? engine::Color{1, 1, 1, 0.35f} : engine::Color::white();
  place(glow, 1.0f, reference - glm::vec2(0.0f, referenceSize), {span * 4.0f, span});
  if (theme.sun && !theme.indoor) {
    engine::ParallaxLayer& sun = Layer(root, "Sun", 1);
    sun.sprite = Art("backdrop/sun", {256.0f, 256.0f});
    sun.repeat = false;
    // With referenceSize 50 the sun is 40 units square, anchored 7.5 right of and 10 above the
    // middle of the view.
    place(sun, 0.97f, reference + glm::vec2(referenceSize * 0.15f, referenceSize * 0.2f),
          glm::vec2(referenceSize * 0.8f));
  }
  if (theme.clouds && !theme.indoor) {
    engine::ParallaxLayer& clouds = Layer(root, "Clouds", 2);
    clouds.sprite = Art("backdrop/clouds", kBandPixels);
    clouds.color = {1.0f, 1.0f, 1.0f, 0.55f};
    place(clouds, 0.92f, {reference.x, reference.y + referenceSize * 0.05f},
          {span * 1.6f, span * 0.4f});
  }
  if (theme.indoor) {
    // Two rows of arches along the back wall, the nearer one smaller and darker.
    const struct {
      const char* name;
      float depth;
      glm::vec2 tile;
      engine::Color tint;
    } walls[] = {{"FarWall", 0.5f, {span * 0.8f, span * 0.55f}, theme.farTint},
                 {"NearWall", 0.25f, {span * 0.45f, span * 0.3f}, theme.midTint}};
    // Orders 0 to 2 belong to the glow, sun and clouds.
    int order = 3;
    for (const auto& w : walls) {
      engine::ParallaxLayer& wall = Layer(root, w.name, order++);
      wall.sprite = Art("backdrop/cave", kBandPixels);
      wall.color = w.tint;
      wall.fillColor = w.tint;
      place(wall, w.depth, {reference.x, horizon}, w.tile);
    }
    // Indoors the horizon bands are skipped; the walls take only the theme's two tints.
    return;
  }
  // A theme leaves a band out by setting its picture to null.
  if (theme.far) {
    engine::ParallaxLayer& far = Layer(root, "FarBand", 3);
    far.sprite = Art(theme.far, kBandPixels);
    far.color = theme.farTint;
    far.fillColor = theme.farTint;
    place(far, 0.85f, {reference.x, horizon}, {span * 1.8f, span * 0.45f});
  }
  if (theme.mid) {
    engine::ParallaxLayer& mid = Layer(root, "MidBand", 4);
    mid.sprite = Art(theme.mid, kBandPixels);
    mid.color = theme.midTint;
    mid.fillColor = theme.midTint;
    // The shift left and down keeps this band from lining up with the far one, even when a theme
    // uses the same picture for both.
    place(mid, 0.6f, {reference.x - span * 0.3f, horizon - span * 0.06f},
          {span * 1.4f, span * 0.3f});
  }
}

void AddProp(engine::GameObject& root, const char* art, glm::vec2 foot, float height,
             float aspect) {
  engine::GameObject& object =
      *engine::GameObject::Create(std::string("Prop ") + art, &root.transform());
  const float pixels = kPropPixelsTall;
  const float scale = height / (pixels / ArtLibrary::kPixelsPerUnit);
  object.transform().SetLocalPosition({foot, 0.0f});
  object.transform().SetLocalScale({scale, scale, 1.0f});
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  // The pivot in the middle of the bottom edge keeps the prop standing on `foot` at whatever
  // scale.
  sprite.sprite = ArtLibrary::Sprite(
      art, glm::vec2(pixels * aspect, pixels) / ArtLibrary::kPixelsPerUnit, {}, {0.5f, 0.0f});
  sprite.sortingOrder = kPropOrder;
}

}  // namespace scenery
