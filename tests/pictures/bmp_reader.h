#pragma once
// Reads the 24-bit bitmap files of assets/ for the picture tests: the header
// fields as stored, and the pixels as displayed (y from the top).

#include <cstddef>
#include <cstdint>
#include <span>

namespace testing_pictures {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

// The unsigned little-endian number of size bytes at the offset.
std::uint32_t LittleEndian(std::span<const unsigned char> bytes, std::size_t at, int size);

// The 40-byte information header that describes a bitmap's pixels, in a
// bitmap file and in an icon image alike, as stored.
struct InfoHeader {
  std::uint32_t infoSize = 0;
  std::int32_t width = 0, height = 0;
  std::uint16_t planes = 0, bitsPerPixel = 0;
  std::uint32_t compression = 0, imageSize = 0;
  std::int32_t xResolution = 0, yResolution = 0;
  std::uint32_t coloursUsed = 0, importantColours = 0;
};

// The information header at the offset; throws when the bytes end before it.
InfoHeader ReadInfoHeader(std::span<const unsigned char> bytes, std::size_t at);

// A bitmap file's own header and its information header.
struct BmpHeader : InfoHeader {
  std::uint32_t fileSize = 0, dataOffset = 0;
  std::uint16_t reserved1 = 0, reserved2 = 0;
  bool signatureIsBM = false;
};

class Bmp24 {
 public:
  explicit Bmp24(std::span<const unsigned char> file);

  const BmpHeader& header() const { return header_; }
  int width() const { return header_.width; }
  int height() const { return header_.height; }
  std::uint32_t rowBytes() const { return (static_cast<std::uint32_t>(width()) * 3 + 3) / 4 * 4; }
  Rgb at(int x, int y) const;  // y = 0 is the top row as displayed

 private:
  std::span<const unsigned char> file_;
  BmpHeader header_;
};

}  // namespace testing_pictures
