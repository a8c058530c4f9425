#pragma once
// What the learner sees of a window, read back from the platform for tests:
// where each control stands, its stacking and tab order, the focus, fonts
// and colours, and the pixels on the screen.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace forms {
class Form;
}

namespace forms::probe {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

std::string WindowCaption(Form& form);
PixelRect ClientArea(Form& form);                                 // on the screen
PixelRect WindowFrame(Form& form);                                // the whole window, frame included
PixelRect Screen();                                               // the screen's available area
PixelRect ControlGeometry(Form& form, std::string_view control);  // in the client area
std::vector<std::string> StackingOrder(Form& form);               // top first
std::string FocusedControl(Form& form);                           // empty when none

// The runtime's button-face colour, 0xRRGGBB: the background of every
// window and control that sets none of its own.
std::uint32_t ButtonFaceRgb();

// A window of the program appearing on the screen or going from it.
struct VisibilityChange {
  std::string window;  // the layout's name, e.g. "Form2"
  bool shown = false;
  friend bool operator==(const VisibilityChange&, const VisibilityChange&) = default;
};
// From now on, appends every window's appearing and going to *log, in the
// order the platform shows and hides them; nullptr stops the recording.
void RecordVisibilityChanges(std::vector<VisibilityChange>* log);

struct TextLook {
  std::string fontFamily;  // the face actually used
  int fontPixels = 0;      // em in pixels
  bool bold = false;
  std::uint32_t textRgb = 0;  // 0xRRGGBB
  bool centred = false;
  bool opaque = false;
};
TextLook LookOf(Form& form, std::string_view control);
int BorderWidth(Form& form, std::string_view control);  // 0 without a border

// The control as drawn, pixels 0xRRGGBB by rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
Image Snapshot(Form& form, std::string_view control);

}  // namespace forms::probe
