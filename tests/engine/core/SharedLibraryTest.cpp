/*
 * Loads the system maths library at run time, calls a function bound from it, and checks that
 * failures return false and name what was missing.
 */
#include <gtest/gtest.h>

#include "engine/core/SharedLibrary.h"

using engine::SharedLibrary;

namespace {

TEST(SharedLibraryTest, BindsWhatTheLibraryHasAndNamesWhatIsMissing) {
  SharedLibrary maths;
  ASSERT_TRUE(maths.Open("libm.so.6")) << maths.error();
  double (*cosine)(double) = nullptr;
  ASSERT_TRUE(maths.Bind(cosine, "cos"));
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);

  void (*missing)() = nullptr;
  EXPECT_FALSE(maths.Bind(missing, "no_such_call_here"));
  // A failed Bind leaves the pointer null, so a caller can test it before calling through it.
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(maths.error().find("no_such_call_here"), std::string::npos) << maths.error();
}

TEST(SharedLibraryTest, ALibraryThatCannotBeOpenedSaysWhyAndBindsNothing) {
  SharedLibrary none;
  EXPECT_FALSE(none.Open("libtumbra-no-such-library.so.1"));
  EXPECT_NE(none.error().find("libtumbra-no-such-library.so.1"), std::string::npos) << none.error();
  int (*call)() = nullptr;
  // With no library open, Bind fails in the same way.
  EXPECT_FALSE(none.Bind(call, "anything"));
  EXPECT_EQ(call, nullptr);
}

}  // namespace
