/*
 * Runs a check as a GoogleTest exit test: the child process prints the check's text to stderr and
 * exits 0 when that text is empty, otherwise 1.
 */
#include "game/testing/FreshProcess.h"

#include <cstdio>
#include <cstdlib>

#include <gtest/gtest.h>

namespace game::testing {

void InAFreshProcess(const std::function<std::string()>& body) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const std::string wrong = body();
        std::fputs(wrong.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(wrong.empty() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace game::testing
