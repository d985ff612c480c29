#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <set>

namespace engine {

std::string_view ShortTypeName(const std::type_info& type) {
  // Interned so the views stay valid for the program's life.
  static std::set<std::string, std::less<>> names;
  static std::mutex mutex;
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string full = status == 0 && demangled ? demangled.get() : type.name();
  // Drop namespace qualifiers outside template arguments.
  const std::size_t angle = full.find('<');
  const std::size_t scope = full.rfind("::", angle == std::string::npos ? full.size() : angle);
  std::string shortName = scope == std::string::npos ? full : full.substr(scope + 2);
  std::lock_guard lock(mutex);
  return *names.insert(std::move(shortName)).first;
}

}  // namespace engine
