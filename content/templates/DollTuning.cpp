/*
 * Builds a doll's tuning by laying the JSON table's numbers over the struct's defaults. Load
 * starts from a filled DollTuning and Read overwrites a field or leaves it alone, so a missing or
 * partial table still yields a full struct. The build's own row is read next, and the check on the
 * damage pair runs last, on the merged result.
 */
#include "content/templates/DollTuning.h"

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/JsonNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace {

template <class T>
void Read(const nlohmann::json& node, const char* field, T& out) {
  const auto it = node.find(field);
  if (it == node.end()) return;
  if (!it->is_number())
    engine::Log::Warning("doll_tuning: '{}' is not a number; kept the default", field);
  else if constexpr (std::is_integral_v<T>)
    out = engine::JsonInteger<T>(*it, out);
  else
    out = engine::JsonFloat(*it, out);
}

}  // namespace

DollTuning DollTuning::Load(std::string_view build) {
  DollTuning tuning;
  const auto table = engine::Resources::LoadJson("run/doll_tuning");
  if (!table || !table->is_object()) return tuning;
  Read(*table, "minDamage", tuning.minDamage);
  Read(*table, "ForceShowBone", tuning.ForceShowBone);
  Read(*table, "partJointBreakForce", tuning.partJointBreakForce);
  Read(*table, "pushForce", tuning.pushForce);
  Read(*table, "springForce", tuning.springForce);
  Read(*table, "flyDownPhaseTime", tuning.flyDownPhaseTime);
  Read(*table, "holderBreakForce", tuning.holderBreakForce);
  Read(*table, "relaxVelocity", tuning.relaxVelocity);
  Read(*table, "drag", tuning.drag);
  Read(*table, "angularDrag", tuning.angularDrag);
  Read(*table, "maxAngularVelocity", tuning.maxAngularVelocity);
  Read(*table, "friction", tuning.friction);
  Read(*table, "bounciness", tuning.bounciness);
  // A build with no row of its own keeps both scales at 1.
  if (const auto builds = table->find("builds"); builds != table->end() && builds->is_object())
    if (const auto row = builds->find(std::string(build));
        row != builds->end() && row->is_object()) {
      Read(*row, "width", tuning.widthScale);
      Read(*row, "mass", tuning.massScale);
    }
  // Checked after merging, since one given value can clash with the other's default: minDamage 120
  // with no ForceShowBone gives 120 >= 100, so the pair returns to 20 and 100. Equal values are
  // refused too.
  if (tuning.minDamage >= tuning.ForceShowBone) {
    engine::Log::Warning("doll_tuning: minDamage must stay below ForceShowBone; defaults used");
    tuning.minDamage = 20;
    tuning.ForceShowBone = 100;
  }
  return tuning;
}
