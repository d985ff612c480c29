#include "engine/platform/CurlLibrary.h"

#include "engine/core/SharedLibrary.h"

namespace engine {
namespace {

// The file name of libcurl's stable ABI, as the loader would have found it at start-up.
constexpr const char* kFileName = "libcurl.so.4";

struct Loaded {
  CurlLibrary calls;
  SharedLibrary library;
  std::string error;
  bool ok = false;

  Loaded() {
    ok = library.Open(kFileName);
#define TUMBRA_CURL_BIND(member, symbol) ok = ok && library.Bind(calls.member, #symbol);
    TUMBRA_CURL_CALLS(TUMBRA_CURL_BIND)
#undef TUMBRA_CURL_BIND
    if (!ok) {
      error = library.error();
    } else if (calls.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      ok = false;
      error = "libcurl failed to initialise";
    }
  }
};

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string& error) {
  static const Loaded loaded;
  if (!loaded.ok) error = loaded.error;
  return loaded.ok ? &loaded.calls : nullptr;
}

}  // namespace engine
