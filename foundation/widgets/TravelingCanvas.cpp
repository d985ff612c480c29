/*
 * Polls the banner each frame until it is ready, then lays out the panels a single time; a coin
 * bar click is only passed on as an event.
 */
#include "foundation/widgets/TravelingCanvas.h"

#include "foundation/screens/BannerRoom.h"
#include "foundation/screens/ScreenHooks.h"
#include "foundation/wiring/Seam.h"

void TravelingCanvas::Update() {
  const BannerRoom& banner = Seam<BannerRoom>::current();
  if (bannerRoomMade_ || !banner.IsBannerReady()) return;
  // From here on Update returns early, so a later change of banner height is not followed.
  bannerRoomMade_ = true;
  if (bannerBGObj) bannerBGObj->SetActive(true);
  const float height = banner.GetHeightBanner();
  for (const auto& panel : panels) {
    if (!panel) continue;
    panel->SetOffsetMin({panel->offsetMin().x, 0.0f});
    // The offset is set, not added to: a height of 50 puts the top at -50 whatever it was before.
    panel->SetOffsetMax({panel->offsetMax().x, -height});
  }
}

void TravelingCanvas::CoinBarOnClick() {
  ScreenHooks::coinBarClicked().Invoke();
}
