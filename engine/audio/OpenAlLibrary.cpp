#include "engine/audio/OpenAlLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

// The file name of OpenAL's stable ABI, as the loader would have found it at start-up.
constexpr const char* kFileName = "libopenal.so.1";

struct Loaded {
  OpenAlLibrary calls;
  SharedLibrary library;
  bool ok = false;

  Loaded() {
    ok = library.Open(kFileName);
#define TUMBRA_OPENAL_BIND(name) ok = ok && library.Bind(calls.name, #name);
    TUMBRA_OPENAL_CALLS(TUMBRA_OPENAL_BIND)
#undef TUMBRA_OPENAL_BIND
  }
};

}  // namespace

const OpenAlLibrary* OpenAlLibrary::Get(std::string& error) {
  static const Loaded loaded;
  if (!loaded.ok) error = loaded.library.error();
  return loaded.ok ? &loaded.calls : nullptr;
}

}  // namespace engine
