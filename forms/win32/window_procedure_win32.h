#pragma once
// The window procedure of each of the layer's window classes. It only
// forwards: the object that owns the window comes in CreateWindowExW's last
// argument, is kept in the window's GWLP_USERDATA from WM_NCCREATE on, and
// every later message goes to its HandleMessage, under the runtime's guard.

#include <windows.h>

#include "forms/win32/runtime_win32.h"

namespace forms::win32 {

template <class Owner>
LRESULT CALLBACK ForwardToOwner(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
  }
  auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages before WM_NCCREATE (WM_GETMINMAXINFO) have no owner yet.
  if (owner == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  // Nothing reaches the owner after its window has gone.
  if (message == WM_NCDESTROY) SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  return Guarded(LRESULT{0}, [&] { return owner->HandleMessage(window, message, wParam, lParam); });
}

// Registers a window class whose windows forward to their Owner, with the
// arrow cursor, the given icon (nullptr: none) and background brush
// (nullptr: the window paints all of it).
template <class Owner>
ATOM RegisterOwnedClass(HINSTANCE instance, const wchar_t* name, HICON icon, HBRUSH background) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = ForwardToOwner<Owner>;
  windowClass.hInstance = instance;
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  const ATOM atom = RegisterClassExW(&windowClass);
  CheckCall(atom != 0, "RegisterClassExW");
  return atom;
}

// The owner of a window of the given class, or nullptr when the window is
// of another class.
template <class Owner>
Owner* OwnerOf(HWND window, ATOM windowClass) {
  if (window == nullptr || GetClassLongPtrW(window, GCW_ATOM) != windowClass) return nullptr;
  return reinterpret_cast<Owner*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace forms::win32
