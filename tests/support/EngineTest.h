#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

// A fresh temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Every log line written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  const std::vector<std::string>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// A test with its own engine, a fresh data folder, the random source seeded with 1234, the
// content folder of the source tree and the debug log captured (and kept quiet).
class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  // Runs `count` frames of `dt` real seconds each.
  void Frames(int count, float dt = 1.0f / 60.0f);
  // Destroys the engine and makes a new one over the same data folder (a relaunch).
  void Relaunch();

  TempDir dataDir_;
  LogCapture log_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
