#include <algorithm>
#include <cmath>

#include "forms/runtime_error.h"
#include "forms/win32/form_impl.h"
#include "forms/win32/runtime_win32.h"
#include "forms/win32/text_win32.h"
#include "forms/win32/window_procedure_win32.h"

namespace forms {
namespace win32 {
namespace {

// The ordinary sizable frame with its title-bar buttons; the controls are
// not painted over when the window paints its background.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The layouts are drawn for a 96-dpi screen: a point is 96/72 pixels.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

UniqueFont MakeFont(const Font& font) {
  const int emPixels = static_cast<int>(std::lround(font.points * kPixelsPerPoint));
  // A negative height asks for the em, not the cell, in pixels.
  const HFONT handle = CreateFontW(-emPixels, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                   static_cast<DWORD>(font.charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                   DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, ToUtf16(font.face).c_str());
  return UniqueFont(CheckedHandle(handle, "CreateFontW"));
}

RECT WorkArea() {
  RECT area;
  CheckCall(SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0), "SystemParametersInfoW");
  return area;
}

}  // namespace

Form::Impl* FormWindowOf(HWND window) {
  if (window == nullptr) return nullptr;
  return OwnerOf<Form::Impl>(GetAncestor(window, GA_ROOT), Runtime().formClass);
}

ATOM RegisterFormClass(HINSTANCE instance) {
  // The program's own icon when it carries one, else the system's.
  HICON icon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  if (icon == nullptr) icon = LoadIconW(nullptr, IDI_APPLICATION);
  return RegisterOwnedClass<Form::Impl>(instance, kFormClass, icon, ButtonFaceBrush());
}

}  // namespace win32

using win32::CheckCall;
using win32::CheckedHandle;

Form::Impl::Impl(Form& owner, const FormLayout& layout) : form(owner) {
  // Fonts first, one for each font of the layout, made once for the window.
  for (const ControlLayout& row : layout.controls)
    if (row.font != nullptr && FontFor(row.font) == nullptr)
      fonts_.emplace_back(row.font, win32::MakeFont(*row.font));

  RECT frame{0, 0, TwipsToPixels(layout.clientWidth), TwipsToPixels(layout.clientHeight)};
  CheckCall(AdjustWindowRectEx(&frame, win32::kFormStyle, FALSE, 0), "AdjustWindowRectEx");
  window_.reset(CheckedHandle(
      CreateWindowExW(0, win32::kFormClass, win32::ToUtf16(layout.caption).c_str(), win32::kFormStyle,
                      CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                      nullptr, nullptr, GetModuleHandleW(nullptr), this),
      "CreateWindowExW"));

  // A run of options is one group: it starts at its first option and ends
  // where the next control starts a group.
  bool previousIsOption = false;
  for (const ControlLayout& row : layout.controls) {
    const bool isOption = row.kind == ControlKind::OptionButton;
    const std::string_view name = row.name;
    const int id = static_cast<int>(controls_.size()) + 1;
    controls_.push_back(
        win32::MakeControl(row, Handle(), id, FontFor(row.font), isOption != previousIsOption,
                           [this, name] { win32::RunHandler([this, name] { form.HandleClick(name); }); }));
    previousIsOption = isOption;
  }
  // The layout lists the controls from the top of the stacking order down:
  // each goes below the ones before it.
  for (const auto& control : controls_)
    CheckCall(
        SetWindowPos(control->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE),
        "SetWindowPos");
  win32::Runtime().windows.push_back(this);
}

Form::Impl::~Impl() { std::erase(win32::Runtime().windows, this); }

HFONT Form::Impl::FontFor(const Font* font) const {
  for (const auto& [layoutFont, handle] : fonts_)
    if (layoutFont == font) return handle.get();
  return nullptr;
}

win32::Control& Form::Impl::Control(std::string_view name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return *control;
  RaiseControlNotFound(form.Layout().name, name);
}

win32::Control* Form::Impl::ControlOf(HWND window) const {
  for (const auto& control : controls_)
    if (window != nullptr && control->Handle() == window) return control.get();
  return nullptr;
}

std::vector<win32::Control*> Form::Impl::TabStops() const {
  std::vector<std::pair<int, win32::Control*>> byTabIndex;
  for (std::size_t index = 0; index < controls_.size(); ++index) {
    const HWND window = controls_[index]->Handle();
    if (controls_[index]->TakesFocus() && IsWindowVisible(window) && IsWindowEnabled(window))
      byTabIndex.emplace_back(form.Layout().controls[index].tabIndex, controls_[index].get());
  }
  std::stable_sort(byTabIndex.begin(), byTabIndex.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<win32::Control*> stops;
  for (const auto& [tabIndex, control] : byTabIndex) stops.push_back(control);
  return stops;
}

void Form::Impl::CentreOnScreen() {
  // The window was made with its frame round the layout's client size.
  RECT frame;
  CheckCall(GetWindowRect(Handle(), &frame), "GetWindowRect");
  const RECT area = win32::WorkArea();
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  const int left = area.left + (area.right - area.left - width) / 2;
  const int top = area.top + (area.bottom - area.top - height) / 2;
  CheckCall(SetWindowPos(Handle(), nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE),
            "SetWindowPos");
}

void Form::Impl::FocusFirstControl() {
  const std::vector<win32::Control*> stops = TabStops();
  lastFocus_ = stops.empty() ? nullptr : stops.front()->Handle();
  if (lastFocus_ != nullptr) SetFocus(lastFocus_);
}

void Form::Impl::MoveFocus(bool backwards) {
  const std::vector<win32::Control*> stops = TabStops();
  if (stops.empty()) return;
  const auto count = static_cast<std::ptrdiff_t>(stops.size());
  const HWND focus = GetFocus();
  const auto current = std::find_if(stops.begin(), stops.end(), [focus](const win32::Control* control) {
    return control->Handle() == focus;
  });
  std::ptrdiff_t next = backwards ? count - 1 : 0;  // from outside the stops: the first (last) one
  if (current != stops.end()) next = ((current - stops.begin()) + (backwards ? count - 1 : 1)) % count;
  SetFocus(stops[static_cast<std::size_t>(next)]->Handle());
}

void Form::Impl::LogVisibility(const WINDOWPOS& change) const {
  auto* log = win32::Runtime().visibilityLog;
  if (log == nullptr) return;
  const std::string name(form.Layout().name);
  if (change.flags & SWP_SHOWWINDOW) log->push_back({name, true});
  if (change.flags & SWP_HIDEWINDOW) log->push_back({name, false});
}

LRESULT Form::Impl::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED)
        if (win32::Control* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
          control->Clicked();
          return 0;
        }
      break;
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (win32::Control* control = ControlOf(item.hwndItem)) {
        control->DrawItem(item);
        return TRUE;
      }
      break;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      if (win32::Control* control = ControlOf(reinterpret_cast<HWND>(lParam))) {
        control->PrepareText(reinterpret_cast<HDC>(wParam));
        return reinterpret_cast<LRESULT>(win32::ButtonFaceBrush());
      }
      break;
    case WM_ACTIVATE:
      // As a dialog box does: the focus goes back where it was when the
      // window is activated again.
      if (LOWORD(wParam) == WA_INACTIVE && ControlOf(GetFocus()) != nullptr) lastFocus_ = GetFocus();
      break;
    case WM_SETFOCUS:
      if (ControlOf(lastFocus_) != nullptr)
        SetFocus(lastFocus_);
      else
        FocusFirstControl();
      return 0;
    case WM_WINDOWPOSCHANGED:
      LogVisibility(*reinterpret_cast<const WINDOWPOS*>(lParam));
      break;
    case WM_CLOSE:
      // The window goes from the screen and stays loaded; no handler of the
      // program answers the close.
      ShowWindow(window, SW_HIDE);
      win32::WindowClosedByLearner(*this);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

bool Form::Impl::IsVisible() const { return IsWindowVisible(Handle()); }

void Form::Impl::ShowAndActivate() {
  ShowWindow(Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(Handle());
}

void Form::Impl::Hide() { ShowWindow(Handle(), SW_HIDE); }

}  // namespace forms
