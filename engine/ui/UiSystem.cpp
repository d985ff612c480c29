#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GuiBehaviour.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ModalLayer.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

bool Usable(const Component& c) {
  return c.enabled() && !c.pendingDestroy();
}

}  // namespace

UiSystem::UiSystem() : events_([this](glm::vec2 p) { return Raycast(p); }) {}
UiSystem::~UiSystem() = default;

UiSystem& UiSystem::Ensure() {
  Engine& engine = Engine::Current();
  if (auto* system = engine.GetSystem<UiSystem>()) return *system;
  RenderSystem& render = RenderSystem::Ensure();
  UiSystem& ui = engine.AddSystem(std::make_unique<UiSystem>());
  render.AddOverlay(kCanvasOverlay, [&ui](DrawContext& context) {
    ui.Refresh();
    ui.DrawItems(context, false);
  });
  render.AddOverlay(kGuiOverlay, [&ui](DrawContext& context) { ui.DrawGui(context); });
  render.AddOverlay(kModalOverlay, [&ui](DrawContext& context) { ui.DrawItems(context, true); });
  return ui;
}

UiSystem* UiSystem::Find() {
  return Engine::FindSystem<UiSystem>();
}

void UiSystem::Refresh() {
  Walk(true);
  listed_ = true;
}

void UiSystem::Layout() {
  Walk(false);
  items_.clear();
  listed_ = false;
}

UiSystem::LayoutInputs UiSystem::CurrentLayoutInputs(glm::vec2 screen) const {
  return LayoutInputs{screen, RectTransform::layoutChanges(), Component::activityChanges(),
                      Transform::parentChanges(), canvases_.size()};
}

void UiSystem::Walk(bool listing) {
  items_.clear();
  modalActive_ = false;
  std::vector<Canvas*> roots;
  roots.swap(roots_);  // the member keeps the memory; a walk does not start another
  roots.clear();
  for (ObjectId id : canvases_)
    if (Canvas* c = ObjectRegistry::ResolveListed<Canvas>(id);
        c && c->isActiveAndEnabled() && c->isRootCanvas())
      roots.push_back(c);
  auto byOrder = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
  // Usually in order already; a stable sort would take memory for its buffer every frame.
  if (!std::is_sorted(roots.begin(), roots.end(), byOrder))
    std::stable_sort(roots.begin(), roots.end(), byOrder);
  const glm::vec2 screen = RenderSystem::Ensure().screenSize();
  // Each root fits the screen first (its scaler's fields are plain members, read every
  // frame); a fit that changes a root's rectangle counts as a layout change.
  for (Canvas* canvas : roots) canvas->FitScreen(screen);
  // Laying out again what nothing has moved since the last walk would place everything where
  // it is: the walk is left out, unless a layout group was met (what it reads has no count).
  const bool unchanged = laidOut_ && !layoutGroupMet_ && *laidOut_ == CurrentLayoutInputs(screen);
  if (listing || !unchanged) {
    layoutGroupMet_ = false;
    for (Canvas* canvas : roots) {
      UiBranch branch;
      branch.canvasScale = canvas->scaleFactor();
      branch.sortingOrder = canvas->sortingOrder;
      const ModalLayer* modal = canvas->gameObject().GetComponent<ModalLayer>();
      branch.modal = modal && modal->enabled();
      modalActive_ = modalActive_ || branch.modal;
      Visit(canvas->gameObject(), branch, true, nullptr, listing);
    }
    laidOut_ = CurrentLayoutInputs(screen);
  }
  roots_.swap(roots);
  if (!listing) return;
  std::stable_sort(items_.begin(), items_.end(), [](const UiDrawItem& a, const UiDrawItem& b) {
    if (a.branch.modal != b.branch.modal) return !a.branch.modal;
    return a.branch.sortingOrder < b.branch.sortingOrder;
  });
}

void UiSystem::Visit(GameObject& object, UiBranch branch, bool root, const Rect* parentRect,
                     bool listing) {
  if (!object.activeInHierarchy()) return;
  RectTransform* rect = nullptr;
  LayoutGroup* layout = nullptr;
  bool masked = false;
  const std::size_t firstGraphic = items_.size();
  for (const auto& owned : object.components()) {
    Component* c = owned.get();
    if (c->pendingDestroy()) continue;
    if (auto* r = ComponentCast<RectTransform>(c)) {
      if (!rect) rect = r;  // the one GetComponent finds
    } else if (!listing) {
      // Laying out needs only the rectangle, the layout group and a canvas switched off.
      if (auto* canvas = ComponentCast<Canvas>(c)) {
        if (!canvas->enabled()) return;
      } else if (auto* placer = ComponentCast<LayoutGroup>(c)) {
        if (placer->enabled()) layout = placer;
      }
    } else if (auto* graphic = ComponentCast<Graphic>(c)) {
      if (graphic->enabled()) {
        UiDrawItem item;
        item.graphic = graphic;
        items_.push_back(item);
      }
    } else if (auto* group = ComponentCast<CanvasGroup>(c)) {
      if (!group->enabled()) continue;
      branch.alpha = group->ignoreParentGroups ? group->alpha() : branch.alpha * group->alpha();
      branch.blocksRaycasts = group->ignoreParentGroups
                                  ? group->blocksRaycasts
                                  : branch.blocksRaycasts && group->blocksRaycasts;
    } else if (auto* canvas = ComponentCast<Canvas>(c)) {
      if (!canvas->enabled()) {
        items_.resize(firstGraphic);
        return;
      }
      if (!root && canvas->overrideSorting) branch.sortingOrder = canvas->sortingOrder;
    } else if (ComponentCast<RectMask2D>(c)) {
      masked = masked || c->enabled();
    } else if (auto* placer = ComponentCast<LayoutGroup>(c)) {
      if (placer->enabled()) layout = placer;
    }
  }
  // Below the root the parent's rectangle comes down the walk (the same numbers as
  // RectTransform finding it, without climbing to the root again for every object).
  auto ownRect = [&] { return root ? rect->rect() : rect->RectWithin(parentRect); };
  Rect own;
  if (rect) {
    if (root)
      rect->Sync();
    else
      rect->SyncWithin(parentRect);
    if (listing || !object.children().empty()) own = ownRect();  // laying out a leaf needs none
  }
  if (masked && rect) {
    const Rect r = rect->WorldRectOf(own);
    branch.clip = branch.clipped ? Rect::Intersect(branch.clip, r) : r;
    branch.clipped = true;
  }
  for (std::size_t i = firstGraphic; i < items_.size(); ++i) {
    UiDrawItem& item = items_[i];
    item.branch = branch;
    RectTransform& placed = item.graphic->rectTransform();
    item.bounds = &placed == rect ? rect->WorldRectOf(own) : placed.worldRect();
  }
  if (layout && rect) {
    layoutGroupMet_ = true;
    Engine::SafeCall(*layout, "layout", [&] { layout->Apply(*rect); });
    own = ownRect();  // the layout may have sized it
  }
  // A child may be added or removed by a layout callback: index, do not iterate.
  for (std::size_t i = 0; i < object.children().size(); ++i)
    Visit(*object.children()[i], branch, false, rect ? &own : nullptr, listing);
}

bool UiSystem::HitItem(const UiDrawItem& item, glm::vec2 point) const {
  const Graphic& g = *item.graphic;
  if (!g.raycastTarget || !item.branch.blocksRaycasts || !Usable(g) || !g.isActiveAndEnabled())
    return false;
  auto outside = [&](const Rect& r) {
    return point.x < r.x || point.x > r.xMax() || point.y < r.y || point.y > r.yMax();
  };
  if (item.branch.clipped && outside(item.branch.clip)) return false;
  if (outside(item.bounds)) return false;
  return g.Raycast(point);
}

UiHit UiSystem::Raycast(glm::vec2 point) {
  if (!listed_) Refresh();
  auto topmost = [&](bool modal) -> GameObject* {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (it->branch.modal == modal && HitItem(*it, point)) return &it->graphic->gameObject();
    return nullptr;
  };
  if (GameObject* hit = topmost(true)) return UiHit{hit};
  if (modalActive_) return UiHit{nullptr, true};
  for (const Rect& button : lastGuiButtons_)
    if (button.Contains(point)) return UiHit{nullptr, true, true};
  return UiHit{topmost(false)};
}

void UiSystem::RunGui() {
  guiButtons_.clear();
  guiCommands_.clear();
  for (std::size_t i = 0; i < guis_.size(); ++i) {
    GuiBehaviour* gui = ObjectRegistry::ResolveListed<GuiBehaviour>(guis_[i]);
    if (!gui || !gui->isActiveAndEnabled()) continue;
    Engine::SafeCall(*gui, "OnGUI", [&] { gui->OnGUI(); });
  }
  lastGuiButtons_ = guiButtons_;
}

void UiSystem::AfterUpdate() {
  // The list of graphics is made when a pointer or the drawing asks for it.
  Layout();
  events_.Process();
  RunGui();
}

void UiSystem::DrawItems(DrawContext& context, bool modal) {
  context.ResetClip();
  bool clipping = false;
  Rect current;
  for (const UiDrawItem& item : items_) {
    const UiBranch& branch = item.branch;
    if (branch.modal != modal || !Usable(*item.graphic) || !item.graphic->isActiveAndEnabled())
      continue;
    // What a mask hides entirely is not drawn (a long list in a scroll view).
    if (branch.clipped && item.graphic->staysInsideRect() && !branch.clip.Overlaps(item.bounds))
      continue;
    if (branch.clipped != clipping || (branch.clipped && !(branch.clip == current))) {
      context.ResetClip();
      if (branch.clipped) context.PushClip(branch.clip);
      clipping = branch.clipped;
      current = branch.clip;
    }
    Engine::SafeCall(*item.graphic, "Draw", [&] {
      item.graphic->Draw(context, UiDrawArgs{branch.alpha, branch.canvasScale});
    });
  }
  context.ResetClip();
}

void UiSystem::DrawGui(DrawContext& context) {
  for (const GuiCommand& command : guiCommands_) {
    if (command.texture) {
      context.DrawTexture(command.rect, *command.texture, command.color);
      continue;
    }
    const TextStyle style{std::max(command.fontSize, 1), static_cast<int>(command.rect.width),
                          TextAlign::Left};
    auto texture = TextRenderer::Render(command.text, style);
    if (!texture) continue;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    context.PushClip(command.rect);
    context.DrawTexture(Rect{command.rect.x, command.rect.yMax() - h, w, h}, *texture,
                        command.color);
    context.PopClip();
  }
}

void UiSystem::EndOfFrame() {
  // The frame's flush may have destroyed listed graphics: the list goes with the frame.
  items_.clear();
  listed_ = false;
  if (sweptAt_ == ObjectRegistry::goneCount()) return;  // every listed object lives
  sweptAt_ = ObjectRegistry::goneCount();
  std::erase_if(canvases_, [](ObjectId id) { return !ObjectRegistry::Resolve(id); });
  std::erase_if(guis_, [](ObjectId id) { return !ObjectRegistry::Resolve(id); });
}

}  // namespace engine
