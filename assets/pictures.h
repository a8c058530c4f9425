#pragma once
// The built-in bitmaps, each the bytes of a 24-bit bitmap file as committed
// in assets/ and compiled into the program. Each name is the file's name
// without ".bmp".

#include <span>

namespace assets {

using Bytes = std::span<const unsigned char>;

// The question pictures of pages 1 to 10.
extern const Bytes question01, question02, question03, question04, question05, question06, question07,
    question08, question09, question10;

// The figures: figure 23 framed for pages 2 and 3, figure 24 for pages 4
// and 5, figure 25 for pages 6 and 7 alike.
extern const Bytes figure23_page2, figure23_page3, figure24_page4, figure24_page5, figure25;

}  // namespace assets
