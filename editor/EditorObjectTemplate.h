#pragma once

#include <memory>

#include "editor/DataClasses.h"
#include "engine/core/Prefab.h"

struct ObjectKind;
namespace engine {
class Sprite;
}

// The editor's template of a registered kind: a root (what the map file stores) holding the
// kind's object as "Object" and the editing holder "BG" (an EditedObjectInfo, the highlight
// drawn with `highlight`, and the box of the overlap test and of the pointer, on the layer
// "EditingClickable", sized to the kind's editor box).
engine::Prefab EditorObjectTemplate(const ObjectKind& kind, DataClasses::Type type,
                                    std::shared_ptr<engine::Sprite> highlight);
