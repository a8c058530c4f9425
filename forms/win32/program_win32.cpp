#include "forms/program.h"
#include "forms/win32/controls_win32.h"
#include "forms/win32/form_impl.h"
#include "forms/win32/runtime_win32.h"

namespace forms {

// The layer's window classes for the life of the program. The process is
// left unaware of the screen's resolution, so the system scales the
// windows, drawn for 96 dpi, on screens with more.
struct Program::Impl {
  Impl() {
    ready = win32::Guarded(false, [this] {
      win32::Runtime().formClass = win32::RegisterFormClass(instance);
      win32::RegisterPictureBoxClass(instance);
      return true;
    });
  }
  ~Impl() {
    UnregisterClassW(win32::kPictureBoxClass, instance);
    UnregisterClassW(win32::kFormClass, instance);
    win32::Runtime().formClass = 0;
  }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  HINSTANCE instance = GetModuleHandleW(nullptr);
  bool ready = false;  // false when the runtime could not be set up; its message has been shown
};

Program::Program(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
  (void)argc;  // the program takes no command-line arguments
  (void)argv;
}

Program::~Program() = default;

void Program::Start(Form& startup) {
  if (!impl_->ready) return;
  win32::Runtime().ended = false;
  win32::RunHandler([&startup] { startup.Show(); });
}

int Program::Run(Form& startup) {
  Start(startup);
  // Every end of the program comes from a message handled here, so the
  // loop looks for it after each one; no WM_QUIT is needed.
  MSG message;
  while (!HasEnded() && GetMessageW(&message, nullptr, 0, 0) > 0) win32::DispatchThreadMessage(message);
  return 0;
}

bool Program::HasEnded() const { return win32::Runtime().ended; }

void EndProgram() {
  win32::Runtime().ended = true;
  for (const Form::Impl* window : win32::Runtime().windows) ShowWindow(window->Handle(), SW_HIDE);
}

}  // namespace forms
