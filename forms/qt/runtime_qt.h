#pragma once
// The Qt side of the runtime: the windows that exist, whether the program
// has ended, and the guard around every call into the program's handlers.

#include <functional>
#include <vector>

#include "forms/probe.h"

class QWidget;

namespace forms::qt {

struct RuntimeState {
  bool ended = false;
  std::vector<QWidget*> windows;  // every form window that exists, for EndProgram
  std::vector<probe::VisibilityChange>* visibilityLog = nullptr;  // for the tests, when recording
};

RuntimeState& Runtime();

// Runs one of the program's handlers. A run-time error that it raises shows
// its message and ends the program, as the runtime promises; no exception
// ever crosses back into Qt's event delivery.
void RunHandler(const std::function<void()>& handler);

// A window has gone from the screen at the learner's close request.
void WindowClosedByLearner(const QWidget& window);

}  // namespace forms::qt
