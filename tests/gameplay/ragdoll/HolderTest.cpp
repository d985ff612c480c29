/*
 * Checks when the doll counts as holding its vehicle and when it merely counts as near it. The
 * fixture floats a doll and builds a cart on request; a test hands the cart to the spawner before
 * the launch, because the joints are expected as soon as startSimulate returns. Holding depends on
 * the joints, while onVehicle still follows the distance once they are gone.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/ragdoll/Doll.h"
#include "gameplay/ragdoll/DollPart.h"
#include "gameplay/run/GameController.h"
#include "gameplay/vehicles/Vehicle.h"
#include "gameplay/vehicles/VehiclePart.h"
#include "tests/support/game/RunFixture.h"

namespace {

// A floating doll with a one-part vehicle just behind its hip.
class Holders : public RunFixture {
 protected:
  void SetUp() override {
    SetUpRun();
    FloatDoll();
    Frames(1);
  }
  // Only withBody decides whether the seat gets a Rigidbody, and with it whether the holders find
  // something to join to. The caller still has to pass the vehicle to Adopt.
  Vehicle& Cart(bool withBody) {
    engine::GameObject& cart = *engine::GameObject::Create("Cart");
    Vehicle& vehicle = cart.AddComponent<Vehicle>();
    engine::GameObject& seat = *engine::GameObject::Create("Seat", &cart.transform());
    seat.transform().SetPosition(doll().hip->transform().position() + glm::vec3(-1.6f, 0, 0));
    if (withBody) seat.AddComponent<engine::Rigidbody>().SetMass(50.0f);
    seat.AddComponent<engine::BoxCollider>(glm::vec3(1.0f, 1.0f, 1.0f));
    seat.AddComponent<VehiclePart>().vehicle = vehicle;
    return vehicle;
  }
};

TEST_F(Holders, TheDollHoldsOnUntilItEjects) {
  Vehicle& cart = Cart(true);
  run().spawner.Adopt(cart);
  run().startSimulate(0.5f);
  EXPECT_EQ(doll().holders.holderJoints.size(), doll().holders.Holders.size());
  EXPECT_TRUE(doll().holdVehicle());
  EXPECT_TRUE(cart.running);
  Frames(3);
  EXPECT_EQ(doll().posture.state, DOLL_SIMULATE_STATE::ON_VEHICLE);

  run().Eject();
  Frames(1);
  EXPECT_FALSE(doll().holdVehicle());
  EXPECT_EQ(doll().holders.holderJoints.size(),
            doll().holders.Holders.size());  // the list keeps them
  // The list keeps its length after the eject, so its size says nothing about holding on; each
  // entry has to be tested.
  for (const auto& joint : doll().holders.holderJoints) EXPECT_FALSE(joint);
  EXPECT_FALSE(cart.running);  // let go of: stopped every frame
  EXPECT_FALSE(run().buttons.ejectButton->activeSelf());
  EXPECT_EQ(doll().posture.state, DOLL_SIMULATE_STATE::ON_VEHICLE);  // still within 5 of the seat
  EXPECT_GT(doll().hip->rigidbody->velocity().y, 20.0f);             // lifted off
  // A second at the speed checked above is enough to leave the 5 units around the seat.
  FlyFor(1.0f);
  EXPECT_FALSE(doll().onVehicle);
  EXPECT_NE(doll().posture.state, DOLL_SIMULATE_STATE::ON_VEHICLE);
}

TEST_F(Holders, AStaticSeatGivesNothingToHoldOn) {
  Vehicle& cart = Cart(false);
  run().spawner.Adopt(cart);
  run().startSimulate(0.5f);
  EXPECT_TRUE(doll().holders.holderJoints.empty());
  FlyFor(0.5f);
  EXPECT_TRUE(doll().onVehicle);  // near its vehicle, but holding on to nothing
  EXPECT_NE(doll().posture.state, DOLL_SIMULATE_STATE::ON_VEHICLE);
}

}  // namespace
