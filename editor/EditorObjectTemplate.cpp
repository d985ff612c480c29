/*
 * Wraps a kind's own object in a root with a separate editing holder, so that the tap box,
 * highlight and overlap test stay apart from the object's gameplay parts. The pieces are built
 * when the template's function runs, and the holder's info component is filled last because it
 * refers to the others.
 */
#include "editor/EditorObjectTemplate.h"

#include "editor/EditedObjectInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/catalogue/MovingObjInEditor.h"
#include "foundation/catalogue/ObjectKinds.h"

namespace {
constexpr int kHighlightOrder = 100;
}

engine::Prefab EditorObjectTemplate(const ObjectKind& kind, DataClasses::Type type,
                                    std::shared_ptr<engine::Sprite> highlight) {
  // The captures are copies because the function can run after this call has returned, when a
  // reference to `kind` might no longer hold.
  return {kind.name, [kind, type, highlight](engine::GameObject& root) {
            engine::GameObject& object = *engine::GameObject::Create("Object", &root.transform());
            if (kind.prefab) kind.prefab.build(object);
            // A saw or a piston holds still while it is edited.
            auto* motion = object.GetComponentInChildren<MovingObjInEditor>(true);
            if (motion) motion->SetEnabled(false);

            engine::GameObject& holder =
                *engine::GameObject::Create(EditedObjectInfo::kHolderName, &root.transform());
            holder.transform().SetLocalScale({kind.editorBox, 1.0f});
            // An unknown layer name leaves the holder on its default layer, where the editor's
            // pointer ray does not look for it.
            if (const int layer = engine::Layers::NameToLayer("EditingClickable"); layer >= 0)
              holder.SetLayer(layer);
            auto& box = holder.AddComponent<engine::BoxCollider>();
            // As a trigger the box pushes nothing; the pointer ray and the overlap test both ask
            // for triggers explicitly.
            box.SetTrigger(true);
            auto& sprite = holder.AddComponent<engine::SpriteRenderer>();
            sprite.sprite = highlight;
            sprite.sortingOrder = kHighlightOrder;
            // Fully transparent until the info component tints it.
            sprite.color = {0.0f, 0.0f, 0.0f, 0.0f};
            auto& info = holder.AddComponent<EditedObjectInfo>();
            info.bg = sprite;
            info.boxCollider = box;
            info.obj = object;
            info.type = type;
            info.resizable = kind.resizable;
            info.rotatable = kind.rotatable;
            info.squareResizable = kind.squareResizable;
            info.canBeOverlapped = kind.canBeOverlapped;
            info.moving = motion;
          }};
}
