/*
 * Encodes a QImage as an uncompressed 24-bit bitmap file. PutLe16 and PutLe32 append little-endian
 * values to a byte vector. PutInfoHeader writes the 40-byte information header from those values.
 * EncodeBmp24 writes the 14-byte file header, then the information header, then the pixel rows.
 * Callers outside this file can use PutLe16, PutLe32 and PutInfoHeader to build other headers.
 */
#include "tools/picgen/bmp_writer.h"

#include <QImage>

namespace picgen {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;

}  // namespace

void PutLe16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  PutLe16(out, value & 0xFFFFu);
  PutLe16(out, value >> 16);
}

void PutInfoHeader(std::vector<std::uint8_t>& out, std::uint32_t width, std::uint32_t height,
                   std::uint16_t bitsPerPixel, std::uint32_t imageBytes) {
  PutLe32(out, kInfoHeaderSize);
  PutLe32(out, width);
  PutLe32(out, height);
  PutLe16(out, 1);  // planes
  PutLe16(out, bitsPerPixel);
  PutLe32(out, 0);  // no compression
  PutLe32(out, imageBytes);
  PutLe32(out, 0);  // horizontal resolution
  PutLe32(out, 0);  // vertical resolution
  PutLe32(out, 0);  // colours used: as many as the bit depth allows
  PutLe32(out, 0);  // important colours
}

std::vector<std::uint8_t> EncodeBmp24(const QImage& image) {
  // After conversion every pixel is one 32-bit QRgb, so each scan line can be read as an array of
  // them; alpha is dropped.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const auto width = static_cast<std::uint32_t>(rgb.width());
  const auto height = static_cast<std::uint32_t>(rgb.height());
  // Rows are rounded up to 4 bytes: width 5 needs 15 bytes, and (15 + 3) / 4 * 4 = 18, so the
  // resize below adds 3 zero bytes.
  const std::uint32_t rowBytes = (width * 3 + 3) / 4 * 4;
  const std::uint32_t dataBytes = rowBytes * height;
  const std::uint32_t dataOffset = kFileHeaderSize + kInfoHeaderSize;

  std::vector<std::uint8_t> out;
  out.reserve(dataOffset + dataBytes);
  out.push_back('B');
  out.push_back('M');
  // The file size field is 54 header bytes plus the pixel data.
  PutLe32(out, dataOffset + dataBytes);
  PutLe32(out, 0);  // two reserved words
  PutLe32(out, dataOffset);
  PutInfoHeader(out, width, height, 24, dataBytes);  // 24 bits: no colour table

  // The rows are written from the bottom up, to match the positive height in the information
  // header.
  for (int y = rgb.height() - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    for (std::uint32_t x = 0; x < width; ++x) {
      out.push_back(static_cast<std::uint8_t>(qBlue(line[x])));
      out.push_back(static_cast<std::uint8_t>(qGreen(line[x])));
      out.push_back(static_cast<std::uint8_t>(qRed(line[x])));
    }
    out.resize(out.size() + (rowBytes - width * 3), 0);
  }
  return out;
}

}  // namespace picgen
