#include <array>
#include <string>

#include "forms/learner.h"
#include "forms/win32/form_impl.h"
#include "forms/win32/runtime_win32.h"
#include "forms/win32/text_win32.h"

namespace forms::learner {
namespace {

// An option button's circle is 13 pixels wide at its left edge.
constexpr int kCircleMiddle = 6;

HWND ControlWindow(Form& form, std::string_view name) { return PlatformWindow(form).Control(name).Handle(); }

// A press and release of the left mouse button at a point of the window's
// client area, handled before this returns.
void ClickAt(HWND window, POINT point) {
  const LPARAM where = MAKELPARAM(point.x, point.y);
  PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, where);
  PostMessageW(window, WM_LBUTTONUP, 0, where);
  win32::DispatchPendingMessages();
}

// Holds the Shift key down, as the thread's keyboard state tells it, for
// one scope (or holds it up).
class ShiftHeld {
 public:
  explicit ShiftHeld(bool down) {
    GetKeyboardState(saved_.data());
    std::array<BYTE, 256> keys = saved_;
    keys[VK_SHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys.data());
  }
  ~ShiftHeld() { SetKeyboardState(saved_.data()); }
  ShiftHeld(const ShiftHeld&) = delete;
  ShiftHeld& operator=(const ShiftHeld&) = delete;

 private:
  std::array<BYTE, 256> saved_{};
};

// The text of a message box: its static controls that carry text.
BOOL CALLBACK CollectText(HWND child, LPARAM text) {
  return win32::Guarded(FALSE, [child, text] {
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    if (lstrcmpiW(className, L"Static") != 0 || (style & SS_TYPEMASK) == SS_ICON) return TRUE;
    *reinterpret_cast<std::wstring*>(text) += win32::WindowText(child);
    return TRUE;
  });
}

// The learner waiting for the next message box: where its text goes, the
// hook that sees the box come up, and the box once it is up.
struct MessageWatch {
  std::string* text = nullptr;
  HHOOK hook = nullptr;
  HWND box = nullptr;
};

MessageWatch& Watch() {
  static MessageWatch watch;
  return watch;
}

bool IsMessageBox(HWND window) {
  wchar_t className[8] = {};
  GetClassNameW(window, className, 8);
  return lstrcmpW(className, L"#32770") == 0;  // the system's dialog class
}

// Once the box's own loop runs (its text is filled in only after it is
// activated), the learner reads the text and presses OK.
void CALLBACK AcknowledgeMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  win32::Guarded(0, [] {
    MessageWatch& watch = Watch();
    std::wstring text;
    EnumChildWindows(watch.box, CollectText, reinterpret_cast<LPARAM>(&text));
    *watch.text = win32::ToUtf8(text);
    PostMessageW(GetDlgItem(watch.box, IDOK), BM_CLICK, 0, 0);
    return 0;
  });
}

LRESULT CALLBACK WatchForMessageBox(int code, WPARAM wParam, LPARAM lParam) {
  const auto box = reinterpret_cast<HWND>(wParam);
  if (code == HCBT_ACTIVATE && IsMessageBox(box)) {
    MessageWatch& watch = Watch();
    UnhookWindowsHookEx(watch.hook);
    watch.hook = nullptr;
    watch.box = box;
    win32::Guarded(0, [] {
      win32::CheckCall(SetTimer(nullptr, 0, 0, AcknowledgeMessageBox) != 0, "SetTimer");
      return 0;
    });
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void PickOption(Form& form, std::string_view optionName) {
  const HWND option = ControlWindow(form, optionName);
  RECT inside;
  GetClientRect(option, &inside);
  ClickAt(option, {kCircleMiddle, inside.bottom / 2});
}

void ClickCommand(Form& form, std::string_view commandName) {
  const HWND button = ControlWindow(form, commandName);
  RECT inside;
  GetClientRect(button, &inside);
  ClickAt(button, {inside.right / 2, inside.bottom / 2});
}

void PressTab(Form& form, bool backwards) {
  const Form::Impl& window = PlatformWindow(form);
  // The key goes to the window that has the focus, as a key press does.
  const HWND focus = GetFocus();
  const HWND target = win32::FormWindowOf(focus) == &window ? focus : window.Handle();
  const ShiftHeld shift(backwards);
  const auto scanCode = static_cast<LPARAM>(MapVirtualKeyW(VK_TAB, MAPVK_VK_TO_VSC)) << 16;
  PostMessageW(target, WM_KEYDOWN, VK_TAB, scanCode | 1);
  PostMessageW(target, WM_KEYUP, VK_TAB, scanCode | 1 | LPARAM{3} << 30);  // up, and down before
  win32::DispatchPendingMessages();
}

void CloseFromTitleBar(Form& form) {
  PostMessageW(PlatformWindow(form).Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  win32::DispatchPendingMessages();
}

void AcknowledgeNextMessage(std::string* text) {
  MessageWatch& watch = Watch();
  watch.text = text;
  if (watch.hook == nullptr)
    watch.hook = win32::CheckedHandle(
        SetWindowsHookExW(WH_CBT, WatchForMessageBox, nullptr, GetCurrentThreadId()), "SetWindowsHookExW");
}

void MoveWindow(Form& form, int x, int y) {
  const HWND window = PlatformWindow(form).Handle();
  RECT frame;
  GetWindowRect(window, &frame);
  POINT client{0, 0};
  ClientToScreen(window, &client);
  SetWindowPos(window, nullptr, x - (client.x - frame.left), y - (client.y - frame.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  win32::DispatchPendingMessages();
}

void ResizeWindow(Form& form, int width, int height) {
  const HWND window = PlatformWindow(form).Handle();
  RECT frame{0, 0, width, height};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  win32::DispatchPendingMessages();
}

}  // namespace forms::learner
