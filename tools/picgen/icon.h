#pragma once
// The program icon: a blank window drawn slanting, its top and bottom edges
// falling to the right in steps, with a grey shadow to its lower right; in
// three images, 32 x 32 in 2 colours, 32 x 32 and 16 x 16 in 16 colours.
// The Windows program carries them as icon resources (assets/quiz.rc), each
// in the icon-image form, together with the icon group directory that lists
// them; the Linux desktop entry shows the two 16-colour images as PNG files.
// Which window of the quiz shows what is left to the forms layer: no window
// sets an icon of its own.

#include <QString>
#include <cstdint>
#include <vector>

#include "tools/picgen/picture_set.h"

namespace picgen {

// A file of the icon as assets/ keeps it.
struct IconFile {
  QString fileName;  // e.g. "icon/icon32_16colours.dib"
  std::vector<std::uint8_t> bytes;
};

// The three icon images, in the order of their resource ids 30001 to 30003,
// then the icon group directory that lists them.
std::vector<IconFile> EncodeProgramIcon();

// The desktop icons icon/quiz16.png and icon/quiz32.png: the two 16-colour
// images, transparent outside the figure.
std::vector<Picture> DrawDesktopIcons();

}  // namespace picgen
