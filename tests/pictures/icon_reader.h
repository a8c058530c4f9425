#pragma once
// Reads the icon images of assets/icon/ for the picture tests: the header
// fields and the palette as stored, and each pixel as displayed (y from the
// top): its palette index and whether the mask lets the screen show through.

#include <cstdint>
#include <span>
#include <vector>

#include "tests/pictures/bmp_reader.h"

namespace testing_pictures {

struct PaletteEntry {
  Rgb colour;
  std::uint8_t reserved = 0;
};

class IconImage {
 public:
  // Throws when the file is shorter than its header, palette and rows.
  explicit IconImage(std::span<const unsigned char> file);

  const InfoHeader& header() const { return header_; }
  int size() const { return header_.width; }
  const std::vector<PaletteEntry>& palette() const { return palette_; }
  std::uint8_t index(int x, int y) const;
  Rgb colour(int x, int y) const { return palette_.at(index(x, y)).colour; }
  bool masked(int x, int y) const;  // the screen shows through

 private:
  std::uint32_t Bits(std::size_t rowsStart, int bitsPerPixel, int x, int y) const;

  std::span<const unsigned char> file_;
  InfoHeader header_;
  std::vector<PaletteEntry> palette_;
  std::size_t colourRows_ = 0, maskRows_ = 0;  // offsets in the file
};

}  // namespace testing_pictures
