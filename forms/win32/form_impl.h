#pragma once
// The Win32 window behind a Form: a top-level window of the forms' window
// class, built from the form's layout with its controls and their fonts,
// that moves the keyboard focus among its controls by tab index.

#include <windows.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "forms/win32/controls_win32.h"
#include "forms/win32/handles_win32.h"

namespace forms {

struct Form::Impl {
  Impl(Form& form, const FormLayout& layout);
  ~Impl();
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  HWND Handle() const { return window_.get(); }
  // The control with this layout name; raises the runtime's error if the
  // window has none.
  win32::Control& Control(std::string_view name) const;
  // The control whose window this is; nullptr for any other window.
  win32::Control* ControlOf(HWND window) const;

  // Centres the whole window, frame included, in the screen's work area.
  void CentreOnScreen();
  void FocusFirstControl();
  bool IsVisible() const;
  void ShowAndActivate();
  void Hide();
  // Tab (Shift+Tab when backwards): the focus moves to the next (previous)
  // control that takes it, by tab index, round from the last to the first.
  void MoveFocus(bool backwards);

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  Form& form;
  bool shownBefore = false;

 private:
  // The controls that take the focus now, by rising tab index.
  std::vector<win32::Control*> TabStops() const;
  HFONT FontFor(const Font* font) const;
  void LogVisibility(const WINDOWPOS& change) const;

  HWND lastFocus_ = nullptr;  // the control that had the focus when the window was last deactivated
  std::vector<std::pair<const Font*, win32::UniqueFont>> fonts_;
  std::vector<std::unique_ptr<win32::Control>> controls_;  // in layout order
  // Declared last so that it goes first: the window and its children are
  // destroyed while their controls and fonts still exist.
  win32::UniqueWindow window_;
};

namespace win32 {

// The form that a window belongs to (the form's own window or one of its
// controls); nullptr for any other window.
Form::Impl* FormWindowOf(HWND window);

// The forms' window class, registered once for the program.
ATOM RegisterFormClass(HINSTANCE instance);
inline constexpr wchar_t kFormClass[] = L"FormsWindow";

}  // namespace win32
}  // namespace forms
