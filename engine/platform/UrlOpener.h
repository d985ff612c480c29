#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// True for an absolute http or https address with a host and no blank or control character.
bool IsWebUrl(std::string_view url);

// Opens addresses outside the app: web pages in the browser, the store page and the
// system's Wi-Fi settings where the platform has them.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Opens the address; false when it was refused or could not be opened.
  virtual bool OpenUrl(const std::string& url) = 0;
  // Opens the Wi-Fi settings; the failure's message when it could not.
  virtual std::optional<std::string> OpenWifiSettings() = 0;
};

}  // namespace engine
