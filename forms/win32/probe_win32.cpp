/*
 * Reads back what a form's Win32 window shows, for the tests: caption, frame, client area and work
 * area as screen pixels, a control's place in the form's client area, the controls' stacking
 * order, the focused control, how a control's text is drawn, its border width and its pixels. Each
 * function finds the window through PlatformWindow and asks the system directly, so it reports the
 * window as it is now rather than the layout. RecordVisibilityChanges only points the runtime
 * state at a log, which the form window fills as it is shown and hidden.
 */
#include <string>

#include "forms/probe.h"
#include "forms/win32/form_impl.h"
#include "forms/win32/handles_win32.h"
#include "forms/win32/runtime_win32.h"
#include "forms/win32/text_win32.h"

namespace forms::probe {
namespace {

// Win32 keeps right and bottom edges; these become width and height, e.g. {10, 20, 110, 70} gives
// 100 by 50 at (10, 20).
PixelRect ToPixelRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// A COLORREF holds red in its low byte; this repacks it as 0xRRGGBB, so red 1, green 2, blue 3
// gives 0x010203.
std::uint32_t ToRgb(COLORREF colour) {
  return std::uint32_t{GetRValue(colour)} << 16 | std::uint32_t{GetGValue(colour)} << 8 | GetBValue(colour);
}

HWND WindowOf(Form& form) { return PlatformWindow(form).Handle(); }

}  // namespace

std::string WindowCaption(Form& form) { return win32::ToUtf8(win32::WindowText(WindowOf(form))); }

PixelRect ClientArea(Form& form) {
  const HWND window = WindowOf(form);
  RECT client;
  GetClientRect(window, &client);
  // The two corners of the client rectangle, taken as two points, move from client to screen
  // coordinates.
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return ToPixelRect(client);
}

PixelRect WindowFrame(Form& form) {
  RECT frame;
  GetWindowRect(WindowOf(form), &frame);
  return ToPixelRect(frame);
}

PixelRect Screen() {
  RECT area;
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return ToPixelRect(area);
}

PixelRect ControlGeometry(Form& form, std::string_view control) {
  const Form::Impl& window = PlatformWindow(form);
  RECT rect;
  GetWindowRect(window.Control(control).Handle(), &rect);
  // The control's screen rectangle moves into the form's client coordinates, where the layout
  // places it.
  MapWindowPoints(nullptr, window.Handle(), reinterpret_cast<POINT*>(&rect), 2);
  return ToPixelRect(rect);
}

std::vector<std::string> StackingOrder(Form& form) {
  const Form::Impl& window = PlatformWindow(form);
  std::vector<std::string> names;
  // GW_CHILD gives the topmost child and GW_HWNDNEXT each one below it; any child that is not one
  // of the form's controls is left out.
  for (HWND child = GetWindow(window.Handle(), GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT))
    if (const win32::Control* control = window.ControlOf(child)) names.emplace_back(control->Name());
  return names;
}

std::string FocusedControl(Form& form) {
  const win32::Control* control = PlatformWindow(form).ControlOf(GetFocus());
  // An empty name when the focus is on no control of this form.
  return control != nullptr ? std::string(control->Name()) : std::string();
}

std::uint32_t ButtonFaceRgb() { return ToRgb(win32::ButtonFace()); }

// A null log stops the recording.
void RecordVisibilityChanges(std::vector<VisibilityChange>* log) { win32::Runtime().visibilityLog = log; }

TextLook LookOf(Form& form, std::string_view name) {
  const win32::Control& control = PlatformWindow(form).Control(name);
  const win32::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control.Handle(), WM_GETFONT, 0, 0));
  // A control with no font of its own draws in the system font, so that one is measured instead.
  const win32::ScopedSelection selection(dc.get(), font != nullptr ? font : GetStockObject(SYSTEM_FONT));
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc.get(), LF_FACESIZE, face);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  // The control sets the text colour and background mode on the device context as it does when it
  // draws, so they can be read back.
  control.PrepareText(dc.get());
  return {
      .fontFamily = win32::ToUtf8(face),
      .fontPixels = static_cast<int>(metrics.tmHeight - metrics.tmInternalLeading),
      .bold = metrics.tmWeight >= FW_BOLD,
      .textRgb = ToRgb(GetTextColor(dc.get())),
      .centred = control.CentresText(),
      .opaque = GetBkMode(dc.get()) == OPAQUE,
  };
}

int BorderWidth(Form& form, std::string_view control) {
  const HWND window = PlatformWindow(form).Control(control).Handle();
  RECT whole;
  RECT inside;
  GetWindowRect(window, &whole);
  GetClientRect(window, &inside);
  // Half the difference between outer and client widths, so both borders count as equal: 104 wide
  // with a 100-pixel client gives 2.
  return (whole.right - whole.left - inside.right) / 2;
}

Image Snapshot(Form& form, std::string_view name) {
  const win32::Control& control = PlatformWindow(form).Control(name);
  RECT whole;
  GetWindowRect(control.Handle(), &whole);
  Image image{whole.right - whole.left, whole.bottom - whole.top, {}};

  // The control draws itself into a bitmap of the screen's format.
  const win32::WindowDc screen(nullptr);
  const win32::UniqueMemoryDc dc(CreateCompatibleDC(screen.get()));
  const win32::UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), image.width, image.height));
  {
    const win32::ScopedSelection selection(dc.get(), bitmap.get());
    control.DrawInto(dc.get());
  }

  // Read back as 32-bit pixels, rows from the top: 0x00RRGGBB each.
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  format.bmiHeader.biWidth = image.width;
  // A negative height asks for the rows from the top down.
  format.bmiHeader.biHeight = -image.height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
  GetDIBits(dc.get(), bitmap.get(), 0, static_cast<UINT>(image.height), image.pixels.data(), &format,
            DIB_RGB_COLORS);
  // The top byte is cleared so that each pixel compares as exactly 0x00RRGGBB.
  for (std::uint32_t& pixel : image.pixels) pixel &= 0xFFFFFFu;
  return image;
}

}  // namespace forms::probe
