#pragma once
// Encodes an image as a 24-bit uncompressed bitmap file: a 14-byte file
// header, a 40-byte information header, no colour table, both resolution
// fields 0, and the rows bottom-up, blue-green-red, padded to 4 bytes.
// Qt's own BMP writer fills the header fields differently, hence this one.
// The pieces it is built from serve the icon images too.

#include <cstdint>
#include <vector>

class QImage;

namespace picgen {

std::vector<std::uint8_t> EncodeBmp24(const QImage& image);

void PutLe16(std::vector<std::uint8_t>& out, std::uint32_t value);
void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t value);

constexpr std::uint32_t kInfoHeaderSize = 40;

// Appends the 40-byte information header: one plane, no compression, both
// resolution fields 0, and a colour table (if any) as long as the bit depth
// allows. A positive height means the rows are stored bottom-up.
void PutInfoHeader(std::vector<std::uint8_t>& out, std::uint32_t width, std::uint32_t height,
                   std::uint16_t bitsPerPixel, std::uint32_t imageBytes);

}  // namespace picgen
