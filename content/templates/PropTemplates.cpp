#include "content/templates/PropTemplates.h"

#include "content/templates/ExplosiveTemplates.h"

namespace {

constexpr int kTntBarrel = 11;

}  // namespace

engine::Prefab PropTemplate(int propID) {
  switch (propID) {
    case kTntBarrel:
      return explosive_templates::TntBarrel();
    default:
      return {};
  }
}
