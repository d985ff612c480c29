/*
 * Sorts addresses into store links, refused ones and web ones, records them, and starts xdg-open
 * as a child process when external opening is on. Launching does not wait for the child; finished
 * children are collected without blocking at the next OpenUrl and in the destructor.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

DesktopUrlOpener::~DesktopUrlOpener() {
  Reap();
}

bool DesktopUrlOpener::OpenUrl(const std::string& url) {
  Reap();
  if (url.starts_with("market://")) {
    Log::Info("Store page (the desktop has no store): {}", url);
    opened_.push_back(url);
    return true;
  }
  if (!IsWebUrl(url)) {
    Log::Warning("Refused to open '{}': only http and https addresses are opened", url);
    refused_.push_back(url);
    return false;
  }
  opened_.push_back(url);
  if (!openExternally_) {
    Log::Info("Open URL: {}", url);
    return true;
  }
  return Launch(url);
}

bool DesktopUrlOpener::Launch(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  std::array<char*, 3> argv{program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ);
  // posix_spawnp returns its error number instead of setting errno, so rc is what strerror needs.
  if (rc != 0) {
    Log::Error("Cannot open '{}': {}", url, std::strerror(rc));
    return false;
  }
  children_.push_back(pid);
  return true;
}

void DesktopUrlOpener::Reap() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // waitpid gives 0 while the child still runs, which keeps the entry; ECHILD means there is no
    // such child left to collect.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

std::optional<std::string> DesktopUrlOpener::OpenWifiSettings() {
  return std::string("this desktop has no Wi-Fi settings page to open");
}

}  // namespace engine
