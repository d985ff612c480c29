#include <gtest/gtest.h>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Shape : public Component {};
class Round final : public Shape {};
class Square : public Shape {};
class Tag final : public Component {};
class Labelled {
 public:
  virtual ~Labelled() = default;
  virtual const char* label() const = 0;
};
class Sign final : public Component, public Labelled {
 public:
  const char* label() const override { return "sign"; }
};

using ComponentCastTest = testing_support::EngineTest;

// Lookups by type answer as dynamic_cast does however often they are asked and in whatever
// order: by the concrete type, by a base, across to an interface, and none for other types
// (the answers are remembered per concrete type, never per object or per base).
TEST_F(ComponentCastTest, LookupsAnswerAsDynamicCast) {
  GameObject& tagged = *GameObject::Create("tagged");
  Tag& tag = tagged.AddComponent<Tag>();
  GameObject& shapes = *GameObject::Create("shapes");
  shapes.AddComponent<Tag>();
  Square& square = shapes.AddComponent<Square>();
  Round& round = shapes.AddComponent<Round>();
  Sign& sign = shapes.AddComponent<Sign>();
  for (int round_trip = 0; round_trip < 2; ++round_trip) {
    SCOPED_TRACE(round_trip);
    EXPECT_EQ(tagged.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(tagged.GetComponent<Tag>(), &tag);
    EXPECT_EQ(shapes.GetComponent<Shape>(), &square);
    EXPECT_EQ(shapes.GetComponent<Round>(), &round);
    EXPECT_EQ(shapes.GetComponent<Square>(), &square);
    EXPECT_EQ(shapes.GetComponents<Shape>(), (std::vector<Shape*>{&square, &round}));
    EXPECT_EQ(shapes.GetComponent<Labelled>(), static_cast<Labelled*>(&sign));
    EXPECT_EQ(tagged.GetComponent<Labelled>(), nullptr);
    EXPECT_EQ(ComponentCast<Shape>(static_cast<Component*>(&round)), &round);
    EXPECT_EQ(ComponentCast<Round>(static_cast<const Component*>(&square)), nullptr);
    EXPECT_EQ(ComponentCast<Component>(static_cast<Component*>(&sign)), &sign);
  }
  // A component made outside an object has no remembered answers and is still told apart.
  Round loose;
  EXPECT_EQ(ComponentCast<Shape>(static_cast<Component*>(&loose)), &loose);
  EXPECT_EQ(ComponentCast<Square>(static_cast<Component*>(&loose)), nullptr);
}

}  // namespace
