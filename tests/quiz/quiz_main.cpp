// The behaviour tests share one runtime for the whole process; each test
// begins a run of its own on it.
#include <gtest/gtest.h>

#include "tests/quiz/quiz_fixture.h"

namespace quiz_tests {
forms::Program* g_program = nullptr;
}

int main(int argc, char** argv) {
  forms::Program program(argc, argv);
  quiz_tests::g_program = &program;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
