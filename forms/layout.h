#pragma once
// A window described as data: its caption, client size and controls, each
// control with its kind, name, place, caption, font, colour, border, picture
// and tab index. Positions and sizes are in twips (15 to a pixel at 96 dpi),
// measured from the top-left corner of the client area. The forms layer
// builds a window from its layout when the window loads; nothing moves or
// restyles a control afterwards.

#include <span>
#include <string_view>

namespace forms {

inline constexpr int kTwipsPerPixel = 15;

struct TwipRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class ControlKind { CommandButton, Label, OptionButton, PictureBox };

enum class Border { None, Sunken };

// The text colours the quiz uses: plain black, or the system's window-text
// colour.
enum class TextColour { Black, WindowText };

struct Font {
  std::string_view face;
  double points = 0;
  bool bold = false;
  int charset = 0;  // 204: Cyrillic
};

struct ControlLayout {
  ControlKind kind = ControlKind::Label;
  std::string_view name;
  TwipRect rect;
  std::string_view caption;
  const Font* font = nullptr;
  TextColour textColour = TextColour::Black;
  Border border = Border::None;
  // A picture box's bitmap: the bytes of a 24-bit bitmap file, shown 1:1
  // from the top-left corner of the box's inside. Empty: background only.
  std::span<const unsigned char> picture;
  int tabIndex = 0;
};

struct FormLayout {
  std::string_view name;
  std::string_view caption;
  int clientWidth = 0;  // twips
  int clientHeight = 0;
  // The controls from the top of the stacking order down: a control is
  // drawn over every control that follows it.
  std::span<const ControlLayout> controls;
};

// Twips to whole pixels at 96 dpi, rounding to the nearest pixel.
constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

}  // namespace forms
