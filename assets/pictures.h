#pragma once
// The built-in bitmaps, each the bytes of a 24-bit bitmap file as committed
// in assets/. Each name is the file's name without ".bmp".

#include <span>

namespace assets {

using Bytes = std::span<const unsigned char>;

}  // namespace assets
