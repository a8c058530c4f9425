/*
 * Parses a 24-bit bitmap held in a byte span: the 14-byte file header at offset 0, the 40-byte
 * information header at offset 14, and the pixel rows from dataOffset on. Bmp24 reads both headers
 * and checks the sizes in its constructor, so at() can index the bytes without any further length
 * check. It keeps only the span, so the bytes must outlive it.
 */
#include "tests/pictures/bmp_reader.h"

#include <stdexcept>

namespace testing_pictures {
std::uint32_t LittleEndian(std::span<const unsigned char> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // Reads from the most significant byte, at at + size - 1, down to at. Example: the bytes 0x34
  // 0x12 with size 2 give 0x1234.
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

InfoHeader ReadInfoHeader(std::span<const unsigned char> bytes, std::size_t at) {
  if (bytes.size() < at + 40) throw std::runtime_error("bytes end before the information header");
  const auto field = [bytes, at](std::size_t offset, int size) {
    return LittleEndian(bytes, at + offset, size);
  };
  InfoHeader header;
  header.infoSize = field(0, 4);
  header.width = static_cast<std::int32_t>(field(4, 4));
  header.height = static_cast<std::int32_t>(field(8, 4));
  header.planes = static_cast<std::uint16_t>(field(12, 2));
  header.bitsPerPixel = static_cast<std::uint16_t>(field(14, 2));
  header.compression = field(16, 4);
  header.imageSize = field(20, 4);
  header.xResolution = static_cast<std::int32_t>(field(24, 4));
  header.yResolution = static_cast<std::int32_t>(field(28, 4));
  header.coloursUsed = field(32, 4);
  header.importantColours = field(36, 4);
  return header;
}

Bmp24::Bmp24(std::span<const unsigned char> file) : file_(file) {
  // 54 bytes is the 14-byte file header plus the 40-byte information header.
  if (file.size() < 54) throw std::runtime_error("bitmap shorter than its headers");
  static_cast<InfoHeader&>(header_) = ReadInfoHeader(file, 14);
  header_.signatureIsBM = file[0] == 'B' && file[1] == 'M';
  header_.fileSize = LittleEndian(file, 2, 4);
  header_.reserved1 = static_cast<std::uint16_t>(LittleEndian(file, 6, 2));
  header_.reserved2 = static_cast<std::uint16_t>(LittleEndian(file, 8, 2));
  header_.dataOffset = LittleEndian(file, 10, 4);
  // A negative height is refused, so bitmaps stored top-down fail here. The pixel rows must fit in
  // the file. Example: width 3 gives rowBytes 12, because 9 bytes round up to a multiple of 4.
  if (header_.width <= 0 || header_.height <= 0 ||
      file.size() < header_.dataOffset + static_cast<std::size_t>(rowBytes()) * header_.height)
    throw std::runtime_error("bitmap pixel data is cut short");
}

Rgb Bmp24::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) throw std::out_of_range("pixel outside bitmap");
  // Rows are stored bottom-up, so displayed row y is stored row height - 1 - y. Each pixel is
  // stored blue, green, red, which is why the bytes are read in reverse.
  const std::size_t row = static_cast<std::size_t>(height() - 1 - y);
  const std::size_t at = header_.dataOffset + row * rowBytes() + static_cast<std::size_t>(x) * 3;
  return {file_[at + 2], file_[at + 1], file_[at]};
}

}  // namespace testing_pictures
