/*
 * Gives other code one place to reach the gameplay scene's objects by name instead of searching
 * the scene. The fields are public so that the scene setup can fill them, and the getters hand out
 * plain pointers. A reference that was not filled yields null, so a caller has to test the pointer
 * before using it.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "foundation/screens/ClaimPopUp_DataLoad.h"
#include "foundation/wiring/Singleton.h"
#include "gameplay/screens/PowerBarEvent.h"

// The gameplay scene's objects that the tutorial points at, set on the scene object. It goes
// with its scene (a reloaded scene brings its own).
class IngameRefs : public Singleton<IngameRefs> {
 public:
  // Set in the constructor, so the flag already stands before any later step of the singleton's
  // life reads it.
  IngameRefs() { canDestroyOnLoad = true; }

  engine::Ref<ClaimPopUp_DataLoad> claim;
  // The leading :: is needed because the getter of the same name hides the type inside this class.
  engine::Ref<::PowerBarEvent> powerBarEvent;
  engine::Ref<engine::GameObject> pauseBtn, homeBtn, endGamePanel, endGameDetector, endGameScreen,
      dailyRewardPane, claimDailyBtn, kit2Btn, kitGrid, vehicleBtn;
  engine::Ref<engine::GameObject> freeVehicleTicket;  // the object carrying the ticket's timer
  engine::Ref<engine::GameObject> belowGrid, ingameDetector, customFaceBtn, leftGrid;

  ::PowerBarEvent* PowerBarEvent() const { return powerBarEvent.get(); }
  engine::GameObject* PauseBtn() const { return pauseBtn.get(); }
  engine::GameObject* HomeBtn() const { return homeBtn.get(); }
  engine::GameObject* EndGamePanel() const { return endGamePanel.get(); }
  engine::GameObject* EndGameDetector() const { return endGameDetector.get(); }
  engine::GameObject* EndGameScreen() const { return endGameScreen.get(); }
  engine::GameObject* DailyRewardPane() const { return dailyRewardPane.get(); }
  engine::GameObject* ClaimDailyBtn() const { return claimDailyBtn.get(); }
  engine::GameObject* Kit2Btn() const { return kit2Btn.get(); }
  engine::GameObject* KitGrid() const { return kitGrid.get(); }
  engine::GameObject* VehicleBtn() const { return vehicleBtn.get(); }
  engine::GameObject* FreeVehicleTicket() const { return freeVehicleTicket.get(); }
  engine::GameObject* BelowGrid() const { return belowGrid.get(); }
  engine::GameObject* IngameDetector() const { return ingameDetector.get(); }
  engine::GameObject* CustomFaceBtn() const { return customFaceBtn.get(); }
  engine::GameObject* LeftGrid() const { return leftGrid.get(); }
  // Changes only which object is referred to; this method does not show, hide or move either grid.
  void SetLeftGrid(engine::GameObject* grid) { leftGrid = grid; }
};
