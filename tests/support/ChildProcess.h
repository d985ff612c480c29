#pragma once

#include <string>

namespace testing_support {

// Runs a shell command and waits for it; its exit code (-1 when it did not exit normally).
int Shell(const std::string& command);

// The whole text of a file ("" when it cannot be read).
std::string ReadText(const std::string& path);

}  // namespace testing_support
