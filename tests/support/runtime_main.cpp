// main for the test programs that drive real windows: one forms runtime for
// the process, made before the tests run and gone before main returns.
#include <gtest/gtest.h>

#include "tests/support/runtime.h"

namespace test_support {
namespace {
forms::Program* g_program = nullptr;
}

forms::Program& TheProgram() { return *g_program; }

}  // namespace test_support

int main(int argc, char** argv) {
  forms::Program program(argc, argv);
  test_support::g_program = &program;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
