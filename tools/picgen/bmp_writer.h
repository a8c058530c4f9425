#pragma once
// Encodes an image as a 24-bit uncompressed bitmap file: a 14-byte file
// header, a 40-byte information header, no colour table, both resolution
// fields 0, and the rows bottom-up, blue-green-red, padded to 4 bytes.
// Qt's own BMP writer fills the header fields differently, hence this one.

#include <cstdint>
#include <vector>

class QImage;

namespace picgen {

std::vector<std::uint8_t> EncodeBmp24(const QImage& image);

}  // namespace picgen
