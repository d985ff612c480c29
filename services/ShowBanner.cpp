/*
 * Holds a static reference to the component that started last, toggles the mask and reduces a web
 * request to a yes or no answer.
 */
#include "services/ShowBanner.h"

#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"

namespace {

engine::Ref<ShowBanner>& Registered() {
  static engine::Ref<ShowBanner> registered;
  return registered;
}

}  // namespace

ShowBanner* ShowBanner::instance() {
  return Registered().get();
}

void ShowBanner::Start() {
  // A component that starts later replaces the earlier one; before the first start instance()
  // returns null.
  Registered() = this;
}

void ShowBanner::CheckMask(bool isActive) {
  if (panelBlack) panelBlack->SetActive(isActive);
}

void ShowBanner::IsConnected(const std::string& hostedURL, std::function<void(bool)> done) {
  engine::Platform::http().Get({hostedURL},
                               [done = std::move(done)](const engine::HttpResponse& r) {
                                 if (done) done(r.ok && !r.body.empty());
                               });
}
