#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/FileRead.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;

TEST(FileReadTest, ReadsTheWholeFileByteForByte) {
  const testing_support::TempDir dir;
  // NUL bytes, a lone CR and bytes above 0x7f come back as they were written.
  const std::string content("a\0b\r\n\xff\x80 end", 11);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {{"empty", ""}, {"binary", content}, {"large", std::string(300000, 'z')}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file = fs::path(dir.path()) / c.what;
    std::string error;
    ASSERT_TRUE(engine::WriteFileAtomically(file, c.bytes, error)) << error;
    EXPECT_EQ(engine::ReadFileText(file), c.bytes);
    EXPECT_EQ(engine::ReadFileBytes(file),
              std::vector<std::uint8_t>(c.bytes.begin(), c.bytes.end()));
  }
}

// A folder once read as a file of the largest size and threw bad_alloc.
TEST(FileReadTest, WhatIsNoRegularFileIsNone) {
  const testing_support::TempDir dir;
  const std::string fifo = dir.path() + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {dir.path() + "/missing", dir.path(), fifo}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(engine::ReadFileText(path), std::nullopt);
    EXPECT_EQ(engine::ReadFileBytes(path), std::nullopt);
  }
}

}  // namespace
