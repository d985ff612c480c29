/*
 * Wraps dlopen and dlsym and keeps the latest failure's message in error_.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

bool SharedLibrary::Open(const char* fileName) {
  // RTLD_NOW makes unresolved functions fail here, not at their first call; RTLD_LOCAL keeps the
  // symbols out of later lookups.
  handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* message = dlerror();
    error_ = message ? message : std::string(fileName) + ": cannot be opened";
  }
  return handle_ != nullptr;
}

void* SharedLibrary::Find(const char* symbol) {
  if (!handle_) return nullptr;
  dlerror();
  void* address = dlsym(handle_, symbol);
  if (!address) error_ = std::string(symbol) + " is missing from the library";
  return address;
}

}  // namespace engine
