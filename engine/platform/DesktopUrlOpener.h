#pragma once

#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

namespace engine {

// Opens web addresses with xdg-open, started directly with an argument vector (never
// through a shell), when `openExternally` is set; otherwise only logs them. Any address that
// is not http or https is refused; store addresses ("market://") are logged, as the desktop
// has no store. The desktop has no Wi-Fi settings page to open.
class DesktopUrlOpener final : public UrlOpener {
 public:
  explicit DesktopUrlOpener(bool openExternally) : openExternally_(openExternally) {}
  ~DesktopUrlOpener() override;
  DesktopUrlOpener(const DesktopUrlOpener&) = delete;
  DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

  bool OpenUrl(const std::string& url) override;
  std::optional<std::string> OpenWifiSettings() override;

  // Every address handled (opened or logged), in order; refused ones are not kept.
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& refused() const { return refused_; }

 private:
  bool Launch(const std::string& url);
  void Reap();

  bool openExternally_;
  std::vector<std::string> opened_;
  std::vector<std::string> refused_;
  std::vector<int> children_;
};

}  // namespace engine
