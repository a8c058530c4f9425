// The quiz starts on its first question page and runs until "Выход" or
// until the learner closes the last window on the screen.

#include "forms/program.h"
#include "quiz/page_registry.h"

int main(int argc, char** argv) {
  forms::Program program(argc, argv);
  quiz::PageRegistry registry;  // destroyed before the runtime it uses
  return program.Run(registry.SharedInstance(quiz::FormId::Form1));
}
