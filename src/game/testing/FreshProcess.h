// Runs a check in a fresh process of the test program, so that no earlier test and no test bed
// has set anything up before it: the process has the engine (as the client makes one) and nothing
// else before `body` runs.
//   game::testing::InAFreshProcess([] { return CheckAfterStartUp(); });
#pragma once

#include <functional>
#include <string>

namespace game::testing {

// `body` answers what is wrong, empty when nothing; the test fails with that text. The
// thread-safe death-test style starts the program again for the one test.
void InAFreshProcess(const std::function<std::string()>& body);

}  // namespace game::testing
