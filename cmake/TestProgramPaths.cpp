// Linked into every test program: the tests read the checkout's files (testdata/, docs/, the
// sources) by paths relative to the source tree and find the build tree's packed tables through
// CLIENT_BINARY_DIR, as CTest runs them (CLIENT_SOURCE_DIR and CLIENT_BINARY_DIR set, the source
// tree as working directory). Run by hand, from the checkout or from any other folder, a program
// sets the two variables it lacks to the folders of the build that made it and works in the
// source tree, so it reads what CTest's run reads. Relative paths given on its command line
// (--gtest_output) are taken from the source tree too.
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

struct TestProgramPaths {
  TestProgramPaths() {
    ::setenv("CLIENT_SOURCE_DIR", CLIENT_TEST_SOURCE_DIR, 0);
    ::setenv("CLIENT_BINARY_DIR", CLIENT_TEST_BINARY_DIR, 0);
    std::error_code ec;
    std::filesystem::current_path(std::getenv("CLIENT_SOURCE_DIR"), ec);
  }
};

// Before any other static object of the program, which may read a file as it is made.
__attribute__((init_priority(101))) TestProgramPaths paths;

}  // namespace
