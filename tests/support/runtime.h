#pragma once
// The forms runtime that a test program's main starts once for the whole
// process; each test begins a run of its own on it.

#include "forms/program.h"

namespace test_support {

forms::Program& TheProgram();

}  // namespace test_support
