#include "tests/pictures/bmp_reader.h"

#include <stdexcept>

namespace testing_pictures {
namespace {

std::uint32_t Le(std::span<const unsigned char> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

}  // namespace

Bmp24::Bmp24(std::span<const unsigned char> file) : file_(file) {
  if (file.size() < 54) throw std::runtime_error("bitmap shorter than its headers");
  header_.signatureIsBM = file[0] == 'B' && file[1] == 'M';
  header_.fileSize = Le(file, 2, 4);
  header_.reserved1 = static_cast<std::uint16_t>(Le(file, 6, 2));
  header_.reserved2 = static_cast<std::uint16_t>(Le(file, 8, 2));
  header_.dataOffset = Le(file, 10, 4);
  header_.infoSize = Le(file, 14, 4);
  header_.width = static_cast<std::int32_t>(Le(file, 18, 4));
  header_.height = static_cast<std::int32_t>(Le(file, 22, 4));
  header_.planes = static_cast<std::uint16_t>(Le(file, 26, 2));
  header_.bitsPerPixel = static_cast<std::uint16_t>(Le(file, 28, 2));
  header_.compression = Le(file, 30, 4);
  header_.imageSize = Le(file, 34, 4);
  header_.xResolution = static_cast<std::int32_t>(Le(file, 38, 4));
  header_.yResolution = static_cast<std::int32_t>(Le(file, 42, 4));
  header_.coloursUsed = Le(file, 46, 4);
  header_.importantColours = Le(file, 50, 4);
  if (header_.width <= 0 || header_.height <= 0 ||
      file.size() < header_.dataOffset + static_cast<std::size_t>(rowBytes()) * header_.height)
    throw std::runtime_error("bitmap pixel data is cut short");
}

Rgb Bmp24::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) throw std::out_of_range("pixel outside bitmap");
  const std::size_t row = static_cast<std::size_t>(height() - 1 - y);
  const std::size_t at = header_.dataOffset + row * rowBytes() + static_cast<std::size_t>(x) * 3;
  return {file_[at + 2], file_[at + 1], file_[at]};
}

}  // namespace testing_pictures
