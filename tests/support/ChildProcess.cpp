/*
 * Runs shell commands and reads whole files for tests, turning failures into plain return values.
 */
#include "tests/support/ChildProcess.h"

#include <sys/wait.h>

#include <cstdlib>

#include "engine/core/FileRead.h"

namespace testing_support {

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An empty file and an unreadable one look alike here.
std::string ReadText(const std::string& path) {
  return engine::ReadFileText(path).value_or("");
}

}  // namespace testing_support
