#pragma once
// A 24-bit bitmap file held in memory (a picture box's picture), checked
// and drawn 1:1 with the device-independent bitmap calls.

#include <windows.h>

#include <optional>
#include <span>

namespace forms::win32 {

class Bitmap24 {
 public:
  // Reads the file's headers; nullopt unless they describe an uncompressed
  // 24-bit bitmap whose pixels lie wholly within the bytes. The bytes must
  // outlive the bitmap.
  static std::optional<Bitmap24> FromFile(std::span<const unsigned char> file);

  int Width() const { return info_.bmiHeader.biWidth; }
  int Height() const;
  // Draws the bitmap with its top-left pixel at (x, y), cut by dc's clipping.
  void Draw(HDC dc, int x, int y) const;

 private:
  Bitmap24() = default;

  BITMAPINFO info_{};
  const unsigned char* pixels_ = nullptr;
};

}  // namespace forms::win32
