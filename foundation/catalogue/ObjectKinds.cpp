/*
 * Keeps one process-wide table of kinds and aliases, which registration fills and lookup and
 * building read. Instantiate goes through Find, so an alias builds its target too. Nothing here
 * locks, so calls must not overlap between threads.
 */
#include "foundation/catalogue/ObjectKinds.h"

#include <algorithm>
#include <utility>

namespace {

struct Registry {
  std::vector<ObjectKind> kinds;
  std::vector<std::pair<std::string, std::string>> aliases;
};

// Built on the first call, so it is ready however early a kind is registered.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void ObjectKinds::Register(ObjectKind kind) {
  auto& kinds = TheRegistry().kinds;
  const auto found = std::find_if(kinds.begin(), kinds.end(),
                                  [&](const ObjectKind& k) { return k.name == kind.name; });
  // Replacing in place keeps the kind's position in Names(). Adding may move the vector's
  // elements, so a pointer from Find must not be kept across a Register or Clear.
  if (found != kinds.end())
    *found = std::move(kind);
  else
    kinds.push_back(std::move(kind));
}

void ObjectKinds::Alias(std::string alias, std::string name) {
  TheRegistry().aliases.emplace_back(std::move(alias), std::move(name));
}

const ObjectKind* ObjectKinds::Find(std::string_view name) {
  const Registry& registry = TheRegistry();
  for (const ObjectKind& kind : registry.kinds)
    if (kind.name == name) return &kind;
  // Registered names win over aliases. An alias is followed one step only: its target must itself
  // be a registered name.
  for (const auto& [alias, target] : registry.aliases)
    if (alias == name)
      for (const ObjectKind& kind : registry.kinds)
        if (kind.name == target) return &kind;
  return nullptr;
}

engine::GameObject* ObjectKinds::Instantiate(std::string_view name, engine::Transform* parent) {
  const ObjectKind* kind = Find(name);
  return kind && kind->prefab ? engine::Instantiate(kind->prefab, parent) : nullptr;
}

std::vector<std::string> ObjectKinds::Names() {
  std::vector<std::string> names;
  for (const ObjectKind& kind : TheRegistry().kinds) names.push_back(kind.name);
  return names;
}

void ObjectKinds::Clear() {
  TheRegistry() = {};
}
