/*
 * Checks how maps are stored as files: which names are accepted, and writing, reading, listing and
 * deleting by name. The tests work in the fixture's data folder and put some files there directly,
 * to supply content that MapFiles::Write would not produce. The rule that ties them together is
 * that a map name must be a plain file name, and every other name is refused before any file is
 * touched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "editor/MapFiles.h"
#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using DataClasses::Map;

class MapFilesTest : public testing_support::EngineTest {
 protected:
  static void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps the bytes as given on every platform. The stream is a temporary, so the
    // file is closed by the end of this statement and can be read straight away.
    std::ofstream(path, std::ios::binary) << text;
  }
  // Every file and folder of the data folder.
  std::set<std::string> Tree() const {
    std::set<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(dataDir_.path()))
      paths.insert(entry.path().string());
    return paths;
  }
};

TEST_F(MapFilesTest, PlainNames) {
  struct Case {
    std::string name;
    bool plain;
  };
  // Only the exact names "." and ".." are refused, so "..." and "..a" pass. The name with a zero
  // byte gives its length, since the literal alone would end at "a". Letters outside ASCII are
  // accepted, while control characters are not.
  const Case cases[] = {{"", false},
                        {"a/b", false},
                        {"a\\b", false},
                        {".", false},
                        {"..", false},
                        {"a\nb", false},
                        {std::string("a\0b", 3), false},
                        {"\x7f", false},
                        {"My map", true},
                        {"...", true},
                        {"..a", true},
                        {"Карта", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(MapFiles::IsPlainName(c.name), c.plain) << c.name;
    // A refused name yields an empty path, so callers can tell it from a real one.
    EXPECT_EQ(MapFiles::TextPath(c.name).empty(), !c.plain) << c.name;
  }
}

TEST_F(MapFilesTest, WriteReadListDelete) {
  Map map(1, "First");
  // The six numbers are position x and y, scale x, y and z, then rotation.
  map.objectsByTypes.push_back({"Ground", {{1, 2, 3, 4, 1, 5}}});
  ASSERT_TRUE(MapFiles::Write(map));
  WriteFile(MapFiles::ThumbnailPath("First"), "png");
  ASSERT_TRUE(MapFiles::Write(Map(0, "Second")));
  WriteFile(MapFiles::FolderPath() + "/notes.md", "not a map");

  std::vector<std::string> names = MapFiles::ListNames();
  // The listing order is not part of the contract, so the names are sorted before comparing. The
  // notes file must not appear among them.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(MapFiles::Read("First"), map);

  EXPECT_TRUE(MapFiles::Delete("First"));
  EXPECT_FALSE(fs::exists(MapFiles::TextPath("First")));
  EXPECT_FALSE(fs::exists(MapFiles::ThumbnailPath("First")));
  EXPECT_EQ(MapFiles::ListNames(), std::vector<std::string>{"Second"});
  // No temporary file may stay behind next to the map.
  EXPECT_FALSE(fs::exists(MapFiles::TextPath("First") + ".tmp"));
}

TEST_F(MapFilesTest, ASaveReplacesTheOldFile) {
  Map map(0, "Again");
  ASSERT_TRUE(MapFiles::Write(map));
  map.angularSpeed = 42.0f;
  ASSERT_TRUE(MapFiles::Write(map));
  EXPECT_EQ(MapFiles::Read("Again")->angularSpeed, 42.0f);
}

TEST_F(MapFilesTest, ANameThatIsNoFileNameTouchesNothingOutsideTheFolder) {
  const fs::path outside = fs::path(dataDir_.path()) / "x.txt";
  WriteFile(outside, R"({"name":"x"})");
  WriteFile(fs::path(dataDir_.path()) / "x.png", "png");
  // A file inside the folder that claims to be "../x".
  WriteFile(MapFiles::FolderPath() + "/inner.txt", R"({"name":"../x","objectsByTypes":[]})");
  // The listing taken here is compared at the end, which reveals any path added or removed. It
  // holds paths only, so the content of the outside file is compared separately.
  const auto before = Tree();

  for (const std::string name : {"../x", "..", "/x", "a/../../x"}) {
    EXPECT_FALSE(MapFiles::Write(Map(0, name))) << name;
    EXPECT_FALSE(MapFiles::Read(name)) << name;
    EXPECT_FALSE(MapFiles::Delete(name)) << name;
  }
  const auto inner = MapFiles::Read("inner");
  ASSERT_TRUE(inner);
  // The name is taken from the file, so a later save or delete of this map stays on inner.txt
  // instead of following "../x".
  EXPECT_EQ(inner->name, "inner");
  EXPECT_EQ(Tree(), before);
  EXPECT_EQ(engine::ReadFileText(outside), R"({"name":"x"})");
}

TEST_F(MapFilesTest, BadFilesReadAsNone) {
  WriteFile(MapFiles::FolderPath() + "/cut.txt", R"({"name":"cut","objectsByTypes":[{"ty)");
  // Two MiB of spaces before "{}" are still well-formed JSON, so this file is refused for its size
  // and not its syntax.
  WriteFile(MapFiles::FolderPath() + "/big.txt", std::string(2u << 20, ' ') + "{}");
  EXPECT_FALSE(MapFiles::Read("cut"));
  EXPECT_FALSE(MapFiles::Read("big"));
  EXPECT_FALSE(MapFiles::Read("missing"));
}

}  // namespace
