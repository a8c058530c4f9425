// A run of the quiz that starts on its first page and ends at once, for the
// sanitizer build's leak check. Given "leak", it also loses a block of memory
// in a function of its own, which LeakSanitizer must report with a failing
// status despite the suppressions built into the program.
#include <cstring>

#include "forms/program.h"
#include "quiz/page_registry.h"

namespace {

char* volatile g_block = nullptr;

[[gnu::noinline]] void LoseBlockOfOurs() {
  g_block = new char[4096];
  g_block = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "leak") == 0) LoseBlockOfOurs();
  forms::Program program(argc, argv);
  quiz::PageRegistry registry;
  program.Start(registry.SharedInstance(quiz::FormId::Form1));
  forms::EndProgram();
  return 0;
}
