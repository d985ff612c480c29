#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// The libcurl calls the HTTP client makes, bound when the first client is made (the game is
// not linked to libcurl: a run that never goes online never loads it). Each entry is the
// member's name and the library's symbol; the names differ because curl.h wraps some of its
// calls in type-checking macros.
// clang-format off
#define TUMBRA_CURL_CALLS(X)                                                        \
  X(globalInit, curl_global_init)                                                   \
  X(easyInit, curl_easy_init)                                                       \
  X(easyCleanup, curl_easy_cleanup)                                                 \
  X(easySetopt, curl_easy_setopt)                                                   \
  X(easyGetinfo, curl_easy_getinfo)                                                 \
  X(easyStrerror, curl_easy_strerror)                                               \
  X(multiInit, curl_multi_init)                                                     \
  X(multiCleanup, curl_multi_cleanup)                                               \
  X(multiAddHandle, curl_multi_add_handle)                                          \
  X(multiRemoveHandle, curl_multi_remove_handle)                                    \
  X(multiPerform, curl_multi_perform)                                               \
  X(multiInfoRead, curl_multi_info_read)                                            \
  X(slistAppend, curl_slist_append)                                                 \
  X(slistFreeAll, curl_slist_free_all)
// clang-format on

struct CurlLibrary {
#define TUMBRA_CURL_POINTER(member, symbol) decltype(&::symbol) member = nullptr;
  TUMBRA_CURL_CALLS(TUMBRA_CURL_POINTER)
#undef TUMBRA_CURL_POINTER

  // The library, loaded and initialised on the first call and kept; null, with the reason
  // in `error`, when it cannot be loaded or initialised (then every later call returns null).
  static const CurlLibrary* Get(std::string& error);
};

}  // namespace engine
