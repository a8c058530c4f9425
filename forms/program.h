#pragma once
// The forms runtime as a whole: its start, its event loop and its end.

namespace forms {

class Form;

class Program {
 public:
  // Starts the runtime with the program's command line.
  Program(int& argc, char** argv);
  // Starts the runtime with no command line (tests: one Program per test).
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Shows the start-up window (loading it first) and runs events until the
  // program ends. Returns the program's exit status.
  int Run(Form& startup);
  // Only the first half of Run: shows the start-up window. Tests then drive
  // the windows themselves.
  void Start(Form& startup);
  bool HasEnded() const;
};

// Ends the program at once: every window goes and the event loop stops.
// Also what happens when the learner closes a window from its title bar and
// no window of the program is left on the screen.
void EndProgram();

}  // namespace forms
