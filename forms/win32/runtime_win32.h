#pragma once
// The Win32 side of the runtime: the windows that exist, whether the program
// has ended, the guard around every call from Windows into the layer and
// the program's handlers, and the one place where the thread's messages are
// dispatched.

#include <windows.h>

#include <exception>
#include <functional>
#include <vector>

#include "forms/form.h"
#include "forms/probe.h"

namespace forms::win32 {

struct RuntimeState {
  bool ended = false;
  ATOM formClass = 0;                // the forms' window class, once registered
  std::vector<Form::Impl*> windows;  // every form window that exists, for EndProgram
  std::vector<probe::VisibilityChange>* visibilityLog = nullptr;  // for the tests, when recording
};

RuntimeState& Runtime();

// A failed system call whose failure matters raises the runtime's error,
// naming the call and the system's error code.
void CheckCall(bool succeeded, const char* call);
template <class Handle>
Handle CheckedHandle(Handle handle, const char* call) {
  CheckCall(handle != nullptr, call);
  return handle;
}

// Shows the runtime's message for an error that reached the runtime and ends
// the program.
void EndWithError(std::exception_ptr error) noexcept;

// Runs code that Windows called into (a window procedure, a hook, a timer).
// No exception gets past it: a run-time error shows its message and ends
// the program, as does anything else thrown; then fallback is returned.
template <class Result, class Function>
Result Guarded(Result fallback, Function&& function) noexcept {
  try {
    return function();
  } catch (...) {
    EndWithError(std::current_exception());
    return fallback;
  }
}

// Runs one of the program's handlers under the guard.
void RunHandler(const std::function<void()>& handler) noexcept;

// A window has gone from the screen at the learner's close request: the
// program ends when none of its windows is left on the screen.
void WindowClosedByLearner(const Form::Impl& window);

// Every message that the thread takes from its queue goes through here, in
// the program's loop and in the learner's operations alike: Tab and
// Shift+Tab on a form move the focus by tab index; everything else goes to
// the window procedures.
void DispatchThreadMessage(const MSG& message);
// Dispatches every message waiting for the thread, then returns.
void DispatchPendingMessages();

// The system's button-face colour, the background of every window and
// control, and the system's brush of it (owned by the system).
COLORREF ButtonFace();
HBRUSH ButtonFaceBrush();

}  // namespace forms::win32
