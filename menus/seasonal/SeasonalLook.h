#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ShowcaseLogo;

// What the seasonal themes share: whether the stored Christmas flag is on, and the
// swaps of scene objects and of the showcase's logo.
namespace seasonal_look {

// The stored flag "isChrismasEvent" reads "True".
bool ChristmasStored();
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
// The showcase (a component implementing ShowcaseLogo) reveals `logo`; nothing without
// either.
void SetShowcaseLogo(const engine::Ref<engine::Component>& showcase,
                     const engine::Ref<engine::GameObject>& logo);

}  // namespace seasonal_look
