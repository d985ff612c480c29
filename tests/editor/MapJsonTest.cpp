/*
 * Checks the JSON text of a map in both directions. Writing must give a fixed compact form and
 * reading it back must give an equal map. Reading is strict about the whole text but lenient about
 * its parts: text that is no map object yields nothing, a bad group or object is dropped alone,
 * and numbers out of range are pulled to the limits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "editor/MapJson.h"
#include "editor/MapLimits.h"
#include "engine/core/FileRead.h"

namespace {

using DataClasses::IObjectsByType;
using DataClasses::Map;
using DataClasses::VisualObject;

// A fixture that can't be read gives empty text, so the comparison fails instead of the helper.
std::string Fixture(const std::string& name) {
  return engine::ReadFileText(std::string(TUMBRA_FIXTURES_DIR) + "/maps/" + name).value_or("");
}

// A saw, a ramp with scale and rotation and a second saw, placed in that order: two groups,
// "Saw" first with both saws.
Map DemoMap() {
  Map map(2, "Demo");
  map.objectsByTypes.push_back({"Saw", {{1.5f, 2.0f, 1, 1, 1, 0}, {-5.25f, 0.1f, 1, 1, 1, 0}}});
  map.objectsByTypes.push_back({"Ramp", {{10.0f, -3.0f, 4, 2, 1, 30.0f}}});
  return map;
}

TEST(MapJson, WritesTheCompactFormByteForByte) {
  // The comparison covers key order, number format and the absence of a line end, so any change to
  // the writer's output shows up here.
  EXPECT_EQ(map_json::Write(DemoMap()), Fixture("Demo.txt"));
}

TEST(MapJson, AnEmptyMapHasAnEmptyGroupArray) {
  EXPECT_EQ(map_json::Write(Map(0, "Empty")),
            R"({"name":"Empty","objectsByTypes":[],"angularSpeed":300})");
}

TEST(MapJson, ReadsBackWhatItWrote) {
  Map map = DemoMap();
  map.angularSpeed = 123.456f;
  // One third has no exact decimal form, so the writer must print enough digits for the same float
  // to come back.
  map.objectsByTypes[0].visualObjects[0].posX = 1.0f / 3.0f;
  map.objectsByTypes[1].visualObjects[0].rotation = -0.000123f;
  const auto read = map_json::Read(map_json::Write(map), "Demo");
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, map);  // every float exactly
}

TEST(MapJson, TheNameComesFromTheFileNotTheText) {
  const auto read = map_json::Read(R"({"name":"../../x","objectsByTypes":[]})", "Mine");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name, "Mine");
}

TEST(MapJson, NamesWithQuotesAndBadBytesStayValidJson) {
  // The byte 0xff never occurs in valid UTF-8. Written unchanged it would spoil the text, as would
  // a bare quote or backslash.
  const std::string text = map_json::Write(Map(0, "a\"b\\c\xff"));
  EXPECT_TRUE(map_json::Read(text, "x"));
}

TEST(MapJson, RefusesTextThatIsNotAMapObject) {
  // NaN is not a JSON number and 1e400 is beyond even a double, so both spoil the whole text.
  // Compare 1e39 in the next test, which parses as a double and costs only its object.
  for (const char* text :
       {"", "{", R"({"name":"a","objectsByTypes":[{"type":"Saw")", "[]", "42",
        R"({"angularSpeed":NaN})", R"({"angularSpeed":1e400})", "null", "\"text\""})
    EXPECT_FALSE(map_json::Read(text, "x")) << text;
}

// One bad entry costs that entry alone.
TEST(MapJson, BadEntriesAreSkipped) {
  struct Case {
    const char* what;
    const char* groups;
    std::size_t objects;
  };
  // The last column counts what survives. With "number as text" the object holding "1" as a string
  // is dropped and its neighbour with a plain 1 stays, giving 1. An empty object is a valid one,
  // as missing keys are filled in. 1e39 exceeds the largest float, about 3.4e38.
  const Case cases[] = {
      {"unknown type",
       R"([{"type":"Dragon","visualObjects":[{}]},{"type":"Saw","visualObjects":[{}]}])", 1},
      {"type not text", R"([{"type":3,"visualObjects":[{}]}])", 0},
      {"objects not an array", R"([{"type":"Saw","visualObjects":{}}])", 0},
      {"group not an object", R"([7,{"type":"Ramp","visualObjects":[{}]}])", 1},
      {"number as text", R"([{"type":"Saw","visualObjects":[{"posX":"1"},{"posX":1}]}])", 1},
      {"object not an object", R"([{"type":"Saw","visualObjects":[null,[],{"posY":2}]}])", 1},
      {"too large for a float", R"([{"type":"Saw","visualObjects":[{"posX":1e39},{}]}])", 1},
      {"missing keys take defaults", R"([{"type":"Saw","visualObjects":[{}]}])", 1},
  };
  for (const Case& c : cases) {
    const std::string text = std::string(R"({"name":"m","objectsByTypes":)") + c.groups + "}";
    const auto read = map_json::Read(text, "m");
    // Even when no object survives, the read itself succeeds.
    ASSERT_TRUE(read) << c.what;
    EXPECT_EQ(read->objectCount(), c.objects) << c.what;
  }
}

TEST(MapJson, MissingKeysTakeTheDefaults) {
  const auto read =
      map_json::Read(R"({"objectsByTypes":[{"type":"Saw","visualObjects":[{}]}]})", "m");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->objectsByTypes.at(0).visualObjects.at(0), VisualObject{});
  EXPECT_EQ(read->angularSpeed, Map::kDefaultAngularSpeed);
}

TEST(MapJson, PositionsAndScalesAreHeldToTheirBounds) {
  const auto read = map_json::Read(
      R"({"objectsByTypes":[{"type":"Ground","visualObjects":[{"posX":1e9,"posY":-1e9,"scaleX":0,"scaleY":-4,"scaleZ":1e9,"rotation":725}]}],"angularSpeed":1e30})",
      "m");
  ASSERT_TRUE(read);
  const VisualObject& o = read->objectsByTypes.at(0).visualObjects.at(0);
  EXPECT_EQ(o.posX, map_limits::kHalfBox.x);
  EXPECT_EQ(o.posY, -map_limits::kHalfBox.y);
  // A zero and a negative scale both end at the least scale, so a negative one does not mirror the
  // object.
  EXPECT_EQ(o.scaleX, map_limits::kMinScale);
  EXPECT_EQ(o.scaleY, map_limits::kMinScale);
  EXPECT_EQ(o.scaleZ, map_limits::kMaxScale);
  // Rotation wraps instead of stopping at a bound: 725 - 2 * 360 = 5.
  EXPECT_FLOAT_EQ(o.rotation, 5.0f);
  EXPECT_EQ(read->angularSpeed, map_limits::kMaxAngularSpeed);
}

TEST(MapJson, AHugeCountStopsAtTheCap) {
  std::string text = R"({"objectsByTypes":[{"type":"Saw","visualObjects":[)";
  // Fifty objects more than allowed, with a comma before all but the first. The surplus is cut off
  // and the map still reads.
  for (std::size_t i = 0; i < map_limits::kMaxObjects + 50; ++i) text += i ? ",{}" : "{}";
  text += "]}]}";
  const auto read = map_json::Read(text, "m");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->objectCount(), map_limits::kMaxObjects);
}

TEST(MapJson, NonFiniteValuesAreNeverWritten) {
  Map map(1, "m");
  map.angularSpeed = std::numeric_limits<float>::quiet_NaN();
  map.objectsByTypes.push_back({"Saw", {{std::numeric_limits<float>::infinity(), 0, 1, 1, 1, 0}}});
  // JSON has no form for infinity or NaN, so a successful read shows that neither reached the
  // text. The infinite position comes back as 0.
  const auto read = map_json::Read(map_json::Write(map), "m");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->objectsByTypes.at(0).visualObjects.at(0).posX, 0.0f);
}

}  // namespace
