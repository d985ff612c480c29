/*
 * Polls the facade every frame until the banner is ready, then insets the panels once; the flag is
 * set before the loop, so empty panel references are skipped for good.
 */
#include "services/BannerContentLayout.h"

#include "services/VelmoBridge.h"

void BannerContentLayout::Update() {
  if (isBannerContentNative) return;
  const VelmoBridge* bridge = VelmoBridge::instance();
  if (!bridge || !bridge->IsBannerReady()) return;
  isBannerContentNative = true;
  const float height = bridge->GetHeightBanner();
  for (const auto& panel : panels) {
    if (!panel) continue;
    panel->SetOffsetMin({panel->offsetMin().x, 0.0f});
    panel->SetOffsetMax({panel->offsetMax().x, -height});
  }
}
