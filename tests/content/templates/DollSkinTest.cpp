/*
 * Loads a registered table of skins with good and bad shirt colours, and checks that each bad one
 * falls back to the default.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "content/templates/DollSkin.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

TEST(DollSkin, KeepsOnlyRrggbbColours) {
  testing_support::LogCapture log;
  const DollSkin defaults;
  const struct {
    nlohmann::json value;
    bool kept;
  } cases[] = {
      {"#A1b2C3", true},  {"#000000", true},  {"#12345", false},   {"#1234567", false},
      {"123456#", false}, {"#GG0000", false}, {" #123456", false}, {5, false},
  };
  nlohmann::json table = nlohmann::json::array();
  // One skin per case, in order, so skins[i] answers cases[i]; a refused colour must not drop its
  // skin.
  for (std::size_t i = 0; i < std::size(cases); ++i)
    table.push_back({{"id", i}, {"shirt", cases[i].value}});
  engine::Resources::Register("run/doll_skins", table);
  const auto skins = DollSkin::LoadAll();
  engine::Resources::ClearRegistered();
  ASSERT_EQ(skins.size(), std::size(cases));
  int refused = 0;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    EXPECT_EQ(skins[i].shirt, c.kept ? c.value.get<std::string>() : defaults.shirt) << c.value;
    refused += c.kept ? 0 : 1;
  }
  // Each refusal logs exactly one line, and accepted colours log none.
  EXPECT_EQ(static_cast<int>(log.lines().size()), refused);
}

}  // namespace
