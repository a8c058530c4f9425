#pragma once
// The forms runtime as a whole: its start, its event loop and its end.

#include <memory>

namespace forms {

class Form;

// One per process, made in main and gone before main returns.
class Program {
 public:
  // Starts the runtime with the program's command line.
  Program(int& argc, char** argv);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the start-up window (loading it first) and runs events until the
  // program ends. Returns the program's exit status.
  int Run(Form& startup);
  // Only the first half of Run: begins a run of the program by showing the
  // start-up window. Tests begin one run after another this way and drive
  // the windows themselves.
  void Start(Form& startup);
  bool HasEnded() const;

 private:
  struct Impl;  // the platform's application object
  std::unique_ptr<Impl> impl_;
};

// Ends the program at once: every window goes and the event loop stops.
// Also what happens when the learner closes a window from its title bar and
// no window of the program is left on the screen.
void EndProgram();

}  // namespace forms
