#pragma once

#include <string>

#include "engine/core/ObjectId.h"

namespace engine {

// Base of GameObject and Component: a name, an id for handles, and deferred destruction.
class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // True once Destroy has been called; the object stays readable until the end-of-frame
  // flush, after which every handle to it reads none.
  bool pendingDestroy() const { return pendingDestroy_; }

  // Destroys a GameObject (with its children) or a Component at the end of the frame, or
  // after `delay` seconds of game time. Null is ignored; destroying a Transform is refused.
  static void Destroy(Object* object, float delay = 0.0f);

 protected:
  explicit Object(std::string name);

 private:
  friend class Engine;
  friend class GameObject;
  ObjectId id_;
  std::string name_;
  bool pendingDestroy_ = false;
};

}  // namespace engine
