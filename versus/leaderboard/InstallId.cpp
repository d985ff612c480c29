/*
 * Gives an install its lasting id: the stored value is returned when it has the exact form
 * RandomHex(16) yields, otherwise a new one is drawn and stored before it is returned.
 */
#include "versus/leaderboard/InstallId.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <random>

#include "engine/prefs/PlayerPrefs.h"

namespace {

constexpr const char* kKey = "InstallId";

bool IsHexId(const std::string& id) {
  return id.size() == 32 && std::ranges::all_of(id, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

std::string RandomHex(int count) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
  std::size_t got = 0;
  // getrandom may deliver fewer bytes than asked for, so each pass continues at got; an error or a
  // zero ends the loop and the block below fills only what is left.
  while (got < bytes.size()) {
    const ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got < bytes.size()) {  // no system source: still unpredictable enough for an id
    std::random_device device;
    for (std::size_t i = got; i < bytes.size(); ++i) bytes[i] = static_cast<char>(device());
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char b : bytes) {
    const auto v = static_cast<unsigned char>(b);
    // The high half comes first, so byte 0xA7 becomes "a7"; the unsigned cast keeps bytes above
    // 127 from turning into negative indices.
    hex += kDigits[v >> 4];
    hex += kDigits[v & 15];
  }
  return hex;
}

std::string InstallId() {
  std::string id = engine::PlayerPrefs::GetString(kKey);
  if (IsHexId(id)) return id;
  id = RandomHex(16);
  engine::PlayerPrefs::SetString(kKey, id);
  return id;
}
