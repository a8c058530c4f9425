/*
 * Keeps the runtime's one state, turns failed system calls into the runtime's error, reports any
 * error that reached the runtime in a message box before ending the program, and dispatches each
 * thread message. Guarded and RunHandler send whatever a handler throws to EndWithError. Tab keys
 * on a form never reach its window procedures: DispatchThreadMessage hands them to the form's
 * MoveFocus.
 */
#include "forms/win32/runtime_win32.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "forms/program.h"
#include "forms/runtime_error.h"
#include "forms/win32/form_impl.h"
#include "forms/win32/text_win32.h"

namespace forms::win32 {
namespace {

// The caption of the runtime's message boxes: the program file's name.
std::wstring ProgramName() {
  wchar_t path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  // Zero means failure and MAX_PATH a cut-off path; both leave the caption empty.
  if (length == 0 || length == MAX_PATH) return L"";
  return std::filesystem::path(path).stem().wstring();
}

// What the learner is told of an error that reached the runtime.
std::string MessageOf(std::exception_ptr error) {
  // A RuntimeError keeps its own message, another standard exception becomes an internal error
  // with its text, and anything else an internal error with a fixed text.
  try {
    std::rethrow_exception(error);
  } catch (const RuntimeError& runtimeError) {
    return runtimeError.message();
  } catch (const std::exception& other) {
    return InternalError(other.what()).message();
  } catch (...) {
    return InternalError("неизвестная ошибка").message();
  }
}

}  // namespace

RuntimeState& Runtime() {
  static RuntimeState state;
  return state;
}

void CheckCall(bool succeeded, const char* call) {
  if (succeeded) return;
  // The code is read at once, before any other call can change it.
  const DWORD code = GetLastError();
  RaiseInternalError(std::string(call) + " (код " + std::to_string(code) + ")");
}

void EndWithError(std::exception_ptr error) noexcept {
  const std::wstring text = ToUtf16(MessageOf(error));
  MessageBoxW(nullptr, text.c_str(), ProgramName().c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL);
  EndProgram();
}

void RunHandler(const std::function<void()>& handler) noexcept {
  Guarded(0, [&handler] {
    handler();
    return 0;
  });
}

void WindowClosedByLearner(const Form::Impl& window) {
  const auto& windows = Runtime().windows;
  // The closed window is already hidden, but it is left out in any case.
  const bool anotherVisible = std::any_of(windows.begin(), windows.end(), [&window](const Form::Impl* other) {
    return other != &window && IsWindowVisible(other->Handle());
  });
  if (!anotherVisible) EndProgram();
}

void DispatchThreadMessage(const MSG& message) {
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
    if (Form::Impl* form = FormWindowOf(message.hwnd)) {
      // GetKeyState gives the Shift state as of this message, so Shift+Tab moves backwards.
      form->MoveFocus(GetKeyState(VK_SHIFT) < 0);
      return;
    }
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

void DispatchPendingMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchThreadMessage(message);
}

COLORREF ButtonFace() { return GetSysColor(COLOR_BTNFACE); }

HBRUSH ButtonFaceBrush() { return GetSysColorBrush(COLOR_BTNFACE); }

}  // namespace forms::win32
