#pragma once

// The banner ad as the persistent canvas makes room for it (the service facade registers
// its own through Seam; until then no banner is ever ready).
class BannerRoom {
 public:
  virtual ~BannerRoom() = default;
  virtual bool IsBannerReady() const { return false; }
  // The banner's height in canvas units.
  virtual float GetHeightBanner() const { return 0.0f; }
};
