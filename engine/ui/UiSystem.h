#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/ObjectId.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class Canvas;
class DrawContext;
class GameObject;
class Graphic;
class Texture;

// What the hierarchy above a graphic says about it: the groups' alpha and raycast blocking,
// the clip of the masks above it (screen pixels), the root canvas's scale, and where it sorts.
struct UiBranch {
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
  float canvasScale = 1.0f;
  int sortingOrder = 0;
  bool modal = false;
};

// One graphic in the frame's draw list.
struct UiDrawItem {
  Graphic* graphic = nullptr;
  UiBranch branch;
  // Screen bounds of the rectangle as of the last Refresh: a quick test before the exact hit
  // test, and what a mask culls by.
  Rect bounds;
};

// A drawing of the immediate-mode pass, in screen pixels from the lower left.
struct GuiCommand {
  Rect rect;
  std::shared_ptr<Texture> texture;  // a picture, or none for a text
  std::string text;
  Color color = Color::white();
  int fontSize = 0;
};

// The canvas UI of one engine. Once a frame, after Update: root canvases are fitted to the
// screen, layout groups and rectangles brought up to date, the pointer events sent and the
// immediate-mode pass run. The list of graphics to draw and hit is made when first asked for
// in a frame (by a pointer or the drawing), so a frame without either makes none. Drawing comes
// after the world's cameras, in three passes: the canvases, the immediate-mode pass, then the modal
// layers above everything. Hit testing goes the same order backwards, so the topmost target wins;
// an active modal layer takes every pointer that misses its own targets.
class UiSystem final : public EngineSystem {
 public:
  // Order of the canvas passes among the render system's overlays.
  static constexpr int kCanvasOverlay = 0;
  static constexpr int kGuiOverlay = 1;
  static constexpr int kModalOverlay = 2;

  UiSystem();
  ~UiSystem() override;

  // The current engine's UI system, added (with its draw passes) when it has none.
  static UiSystem& Ensure();
  static UiSystem* Find();

  // Registration (Canvas and GuiBehaviour do this when they wake).
  void AddCanvas(ObjectId canvas) { canvases_.push_back(canvas); }
  void AddGui(ObjectId behaviour) { guis_.push_back(behaviour); }

  EventSystem& events() { return events_; }

  // Fits, lays out and lists every canvas now (done before hit tests and drawing).
  void Refresh();
  // The graphics in draw order (bottom first), as of the last Refresh of this frame (none
  // once the frame has ended).
  const std::vector<UiDrawItem>& items() const { return items_; }
  // What the pointer hits at a screen point, as of the last Refresh of this frame (made now
  // when there was none yet).
  UiHit Raycast(glm::vec2 screenPoint);

  // The immediate-mode pass (see Gui): buttons and drawings of the running pass.
  std::vector<Rect>& guiButtons() { return guiButtons_; }
  std::vector<GuiCommand>& guiCommands() { return guiCommands_; }

  void AfterUpdate() override;
  void EndOfFrame() override;

 private:
  // What a layout walk depends on beyond the fields of the layout groups: the screen, the
  // counts of rectangle, activity and parent changes, and the canvases.
  struct LayoutInputs {
    glm::vec2 screen{0.0f};
    std::uint64_t rects = 0;
    std::uint64_t activity = 0;
    std::uint64_t parents = 0;
    std::size_t canvases = 0;
    friend bool operator==(const LayoutInputs&, const LayoutInputs&) = default;
  };
  LayoutInputs CurrentLayoutInputs(glm::vec2 screen) const;
  // Fits and lays out every canvas, without listing its graphics.
  void Layout();
  // The walk of Refresh and Layout over the root canvases: `listing` makes the list too.
  void Walk(bool listing);
  // `parentRect`: the rectangle of the parent's RectTransform (null: it has none), below the
  // root canvas.
  void Visit(GameObject& object, UiBranch branch, bool root, const Rect* parentRect, bool listing);
  bool HitItem(const UiDrawItem& item, glm::vec2 point) const;
  void RunGui();
  void DrawItems(DrawContext& context, bool modal);
  void DrawGui(DrawContext& context);

  EventSystem events_;
  std::vector<ObjectId> canvases_;
  std::vector<ObjectId> guis_;
  std::vector<Canvas*> roots_;           // the walk's list of root canvases, kept for its memory
  std::optional<LayoutInputs> laidOut_;  // as of the last walk's end
  bool layoutGroupMet_ = false;          // the last walk applied a layout group
  std::uint64_t sweptAt_ = ~std::uint64_t{0};  // ObjectRegistry::goneCount at the last sweep
  std::vector<UiDrawItem> items_;
  bool listed_ = false;  // items_ were made this frame (their graphics are alive)
  bool modalActive_ = false;
  std::vector<Rect> guiButtons_;      // of the pass being run
  std::vector<Rect> lastGuiButtons_;  // of the last finished pass: what presses hit
  std::vector<GuiCommand> guiCommands_;
};

}  // namespace engine
