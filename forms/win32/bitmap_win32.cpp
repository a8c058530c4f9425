/*
 * Checks a BMP file's headers in memory and, when they describe uncompressed 24-bit pixels that
 * fit within the buffer, builds a BITMAPINFO of its own that points at the pixel bytes where they
 * already lie. Draw passes that header and pointer to SetDIBitsToDevice. All header fields are
 * read little-endian by the helpers.
 */
#include "forms/win32/bitmap_win32.h"

#include <cstdint>
#include <cstdlib>

namespace forms::win32 {
namespace {

// The parts of a bitmap file that the layer reads: the file header's 14
// bytes, then the information header (40 bytes or a later, longer version).
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// Each side is capped; with the cap, stride times height stays far inside int64 range.
constexpr std::int64_t kLargestSide = 32767;

// Little-endian: byte at holds the lowest bits.
std::uint32_t ReadU32(std::span<const unsigned char> bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
         std::uint32_t{bytes[at + 3]} << 24;
}

std::uint16_t ReadU16(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::int32_t ReadI32(std::span<const unsigned char> bytes, std::size_t at) {
  return static_cast<std::int32_t>(ReadU32(bytes, at));
}

}  // namespace

std::optional<Bitmap24> Bitmap24::FromFile(std::span<const unsigned char> file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M')
    return std::nullopt;
  // Offset 10 of the file header gives where the pixel bytes begin.
  const std::uint32_t pixelsAt = ReadU32(file, 10);
  const std::span<const unsigned char> info = file.subspan(kFileHeaderSize);
  const std::int64_t width = ReadI32(info, 4);
  const std::int64_t height = ReadI32(info, 8);  // negative: rows stored top first
  // Info header offsets 12, 14 and 16 hold planes, bits per pixel and compression.
  const bool uncompressed24 =
      ReadU16(info, 12) == 1 && ReadU16(info, 14) == 24 && ReadU32(info, 16) == BI_RGB;
  // A size below 40 is an older, shorter header whose fields lie elsewhere.
  if (ReadU32(info, 0) < kInfoHeaderSize || !uncompressed24) return std::nullopt;
  if (width < 1 || width > kLargestSide || height == 0 || std::abs(height) > kLargestSide)
    return std::nullopt;
  // Example: width 5 gives 15 bytes, rounded up to a stride of 16.
  const std::int64_t stride = (width * 3 + 3) / 4 * 4;  // rows are padded to 4 bytes
  // The pixels must start after both headers, and every row must fit. A 5×2 bitmap needs 32 bytes
  // from pixelsAt. The sum is done in int64 so it cannot wrap.
  if (pixelsAt < kFileHeaderSize + kInfoHeaderSize ||
      static_cast<std::int64_t>(pixelsAt) + stride * std::abs(height) >
          static_cast<std::int64_t>(file.size()))
    return std::nullopt;

  Bitmap24 bitmap;
  // Only the fields that drawing needs are set, whatever longer header the file carries.
  BITMAPINFOHEADER& header = bitmap.info_.bmiHeader;
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = static_cast<LONG>(width);
  header.biHeight = static_cast<LONG>(height);
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // No copy is made: the pointer is into the caller's bytes.
  bitmap.pixels_ = file.data() + pixelsAt;
  return bitmap;
}

// The sign of biHeight carries the row order, so the size is its absolute value.
int Bitmap24::Height() const { return std::abs(info_.bmiHeader.biHeight); }

void Bitmap24::Draw(HDC dc, int x, int y) const {
  SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(Width()), static_cast<DWORD>(Height()), 0, 0, 0,
                    static_cast<UINT>(Height()), pixels_, &info_, DIB_RGB_COLORS);
}

}  // namespace forms::win32
