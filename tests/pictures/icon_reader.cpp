/*
 * Reads an icon image held in memory: an info header, a 2- or 16-entry palette, then colour rows
 * and 1-bit mask rows, each stored bottom row first. The constructor checks the shape and works
 * out where both row blocks start; index and masked read through Bits with those offsets. The
 * reader keeps a span, so the bytes must outlive it.
 */
#include "tests/pictures/icon_reader.h"

#include <stdexcept>

namespace testing_pictures {
namespace {

std::size_t RowBytes(int width, int bitsPerPixel) {
  // Rounds each row up to whole 32-bit words, e.g. width 32 at 1 bit gives 4 bytes and width 16 at
  // 4 bits gives 8.
  return static_cast<std::size_t>((width * bitsPerPixel + 31) / 32 * 4);
}

}  // namespace

IconImage::IconImage(std::span<const unsigned char> file) : file_(file) {
  header_ = ReadInfoHeader(file, 0);
  if (header_.width <= 0 || header_.width > 256 || header_.height != 2 * header_.width ||
      (header_.bitsPerPixel != 1 && header_.bitsPerPixel != 4))
    throw std::runtime_error("not a square 1- or 4-bit icon image");

  const std::size_t colours = std::size_t{1} << header_.bitsPerPixel;
  colourRows_ = header_.infoSize + 4 * colours;
  // For 32 pixels at 4 bits the colour rows start at 40 + 64 = 104 and take 16 × 32 = 512 bytes,
  // so the mask starts at 616.
  maskRows_ = colourRows_ + RowBytes(size(), header_.bitsPerPixel) * static_cast<std::size_t>(size());
  // Checked before the palette loop reads any byte.
  if (header_.infoSize < 40 ||
      file.size() < maskRows_ + RowBytes(size(), 1) * static_cast<std::size_t>(size()))
    throw std::runtime_error("icon image pixel data is cut short");
  for (std::size_t i = 0; i < colours; ++i) {
    const std::size_t at = header_.infoSize + 4 * i;
    // Entries are stored blue, green, red, reserved.
    palette_.push_back({{file[at + 2], file[at + 1], file[at]}, file[at + 3]});
  }
}

std::uint32_t IconImage::Bits(std::size_t rowsStart, int bitsPerPixel, int x, int y) const {
  if (x < 0 || y < 0 || x >= size() || y >= size()) throw std::out_of_range("pixel outside icon image");
  const std::size_t row =
      rowsStart + RowBytes(size(), bitsPerPixel) * static_cast<std::size_t>(size() - 1 - y);
  const int bit = x * bitsPerPixel;
  const unsigned byte = file_[row + static_cast<std::size_t>(bit / 8)];
  // Pixels fill each byte from its high bits, e.g. 4 bits at x = 3 is bit 12: byte 1, shift 0, the
  // low nibble.
  return byte >> (8 - bitsPerPixel - bit % 8) & ((1u << bitsPerPixel) - 1);
}

std::uint8_t IconImage::index(int x, int y) const {
  return static_cast<std::uint8_t>(Bits(colourRows_, header_.bitsPerPixel, x, y));
}

bool IconImage::masked(int x, int y) const { return Bits(maskRows_, 1, x, y) != 0; }

}  // namespace testing_pictures
