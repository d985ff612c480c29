/*
 * Maps seconds of play to an eased fraction, through loops, yoyo and an optional curve that
 * replaces the ease.
 */
#include "engine/tween/TweenRecord.h"

#include <cmath>

namespace engine {
namespace {

// The eased fraction at `progress` (0..1) through loop number `loop` (from 0).
float Shape(const TweenRecord& r, double loop, double progress) {
  if (r.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) progress = 1.0 - progress;
  const auto t = static_cast<float>(progress);
  if (!r.curve) return EvaluateEase(r.ease, t, r.overshoot);
  const float span = r.curve->length() > 0 ? r.curve->keys().back().time : 0.0f;
  return r.curve->Evaluate(span > 0.0f ? t * span : t);
}

}  // namespace

double TweenRecord::playLength() const {
  return endless() ? duration : static_cast<double>(duration) * loops;
}

bool TweenRecord::EndsBy(double position) const {
  return duration <= 0.0f || (!endless() && position >= playLength());
}

float TweenRecord::FractionAt(double position) const {
  // Also catches a zero duration, which keeps the divisions below valid. With duration 2 and 3
  // loops, position 5 is loop 2 at progress 0.5.
  if (EndsBy(position)) return EndFraction();
  const double loop = std::floor(position / duration);
  return Shape(*this, loop, (position - loop * duration) / duration);
}

float TweenRecord::EndFraction() const {
  // Two yoyo loops end on loop 1, which runs backwards, so the tween finishes at its start value.
  return Shape(*this, endless() ? 0.0 : loops - 1, 1.0);
}

}  // namespace engine
