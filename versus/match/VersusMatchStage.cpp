/*
 * Answers questions about the versus match by looking the controller up anew on each call.
 * RegisterVersusMatchStage puts one stage into the seam, and that stage refers to the match
 * through a Ref without owning it. A call made when no match stands gets false or null, or does
 * nothing.
 */
#include "versus/match/VersusMatchStage.h"

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/wiring/Seam.h"
#include "foundation/wiring/VersusStage.h"
#include "versus/match/GameControllerOnlineFake.h"
#include "versus/match/IngameCameraOnlineFake.h"

namespace {

class MatchStage final : public VersusStage {
 public:
  explicit MatchStage(GameControllerOnlineFake& match) : match_(match) {}

  bool exists() const override { return live() != nullptr; }
  bool simulating() const override {
    const GameControllerOnlineFake* match = live();
    return match && match->State() == GAMESTATE::SIMULATING;
  }
  engine::AudioSource* explodeAudio() const override {
    const GameControllerOnlineFake* match = live();
    return match ? match->scenery.explodeAudio.get() : nullptr;
  }
  void ShakeCamera(float duration, float strength) override {
    // The camera is found through its own static instance, so the match is checked first: without
    // one, no camera is shaken.
    if (!live()) return;
    if (IngameCameraOnlineFake* camera = IngameCameraOnlineFake::Instance())
      camera->Shake(duration, strength);
  }
  void HideUseKitButton() override {
    if (const GameControllerOnlineFake* match = live())
      RunButtons::Show(match->buttons.useKitButton, false);
  }
  void LaunchDoll(float power) override {
    if (GameControllerOnlineFake* match = live()) match->startSimulate(power);
  }

 private:
  // A match marked for destruction already counts as gone, even while its Ref still resolves.
  GameControllerOnlineFake* live() const {
    GameControllerOnlineFake* match = match_.get();
    return match && !match->pendingDestroy() ? match : nullptr;
  }

  engine::Ref<GameControllerOnlineFake> match_;
};

}  // namespace

void RegisterVersusMatchStage(GameControllerOnlineFake& match) {
  Seam<VersusStage>::Register(std::make_unique<MatchStage>(match));
}
