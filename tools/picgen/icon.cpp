#include "tools/picgen/icon.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/picgen/bmp_writer.h"

namespace picgen {
namespace {

// The standard 16-colour palette of Windows, in its usual order.
constexpr std::array<QRgb, 16> kSixteenColours{
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(128, 128, 128),
    qRgb(192, 192, 192), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
constexpr std::array<QRgb, 2> kTwoColours{qRgb(0, 0, 0), qRgb(255, 255, 255)};

// How the drawings below spell a pixel, and the palette index it takes in
// either depth: the 2-colour image turns the dark colours black and the
// light ones white. Outside the figure the mask is set and the screen shows
// through, combined with the colour pixel by exclusive or: the 16-colour
// images hold black there, which leaves the screen as it is; the 2-colour
// image holds white, which inverts it.
struct Ink {
  char symbol;
  std::uint8_t sixteenColourIndex;
  std::uint8_t twoColourIndex;
};
constexpr char kOutside = '.';
constexpr std::array<Ink, 6> kInks{{
    {kOutside, 0, 1},
    {'#', 0, 0},   // black: outline
    {'g', 7, 0},   // grey: shadow
    {'s', 8, 1},   // silver: under the title bar, corners of the bottom edge
    {'c', 14, 1},  // cyan: title bar
    {'w', 15, 1},  // white: face
}};

// The window at 32 x 32: left edge x = 5, right edge x = 22; the top in four
// steps of four pixels, each a black, a cyan, a black and a silver line; the
// bottom edge in four black runs; the shadow 2, 4, 6, 4 and 2 pixels wide.
constexpr std::array<std::string_view, 32> kWindow32{
    "................................",  // y = 0
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  // y = 5
    ".....#..........................",  //
    ".....#####......................",  //
    ".....#cccc####..................",  //
    ".....#####cccc####..............",  //
    ".....#ssss####cccc#####.........",  // y = 10
    ".....#wwwwssss####cccc#.........",  //
    ".....#wwwwwwwwssss#####.........",  //
    ".....#wwwwwwwwwwwwssss#.........",  //
    ".....#wwwwwwwwwwwwwwww#.........",  //
    ".....#wwwwwwwwwwwwwwww#.........",  // y = 15
    ".....#wwwwwwwwwwwwwwww#.........",  //
    ".....#wwwwwwwwwwwwwwww#.........",  //
    ".....#wwwwwwwwwwwwwwww#.........",  //
    ".....#wwwwwwwwwwwwwwww#.........",  //
    ".....#wwwwwwwwwwwwwwww#.........",  // y = 20
    ".....#wwwwwwwwwwwwwwww#gg.......",  //
    ".....#wwwwwwwwwwwwwwww#gggg.....",  //
    ".....####swwwwwwwwwwww#gggggg...",  //
    ".........#####swwwwwww#gggg.....",  //
    "..............####swww#gg.......",  // y = 25
    "..................#####.........",  //
    "................................",  //
    "................................",  //
    "................................",  //
    "................................",  // y = 30
    "................................",  //
};

// The same window at 16 x 16, in three steps: left edge x = 2, right edge
// x = 11, the title bar between black lines, the face with a silver pixel
// at each step of the title bar and of the bottom edge, the shadow 1, 3 and
// 2 pixels wide.
constexpr std::array<std::string_view, 16> kWindow16{
    "................",  // y = 0
    "................",  //
    "................",  //
    "..###...........",  //
    "..#cc####.......",  //
    "..###cccc###....",  // y = 5
    "..#ws####cc#....",  //
    "..#wwwwws###....",  //
    "..#wwwwwwww#....",  //
    "..#wwwwwwww#....",  //
    "..#wwwwwwww#g...",  // y = 10
    "..###swwwww#ggg.",  //
    ".....####sw#gg..",  //
    ".........###....",  //
    "................",  //
    "................",  // y = 15
};

// Where the 2-colour image departs from the 32 x 32 drawing.
struct PixelChange {
  int x, y;
  char symbol;
};
constexpr std::array<PixelChange, 2> kTwoColourChanges{{{9, 23, '#'}, {9, 24, kOutside}}};

struct IconImage {
  int size = 0;  // width and height
  std::uint16_t bitsPerPixel = 0;
  std::vector<std::uint8_t> indices;  // one palette index per pixel, rows from the top
  std::vector<bool> outside;          // the mask: set where the screen shows through

  std::size_t at(int x, int y) const { return static_cast<std::size_t>(y * size + x); }
};

const Ink& InkOf(char symbol) {
  const auto* ink =
      std::find_if(kInks.begin(), kInks.end(), [symbol](const Ink& i) { return i.symbol == symbol; });
  if (ink == kInks.end()) throw std::logic_error(std::string("icon drawing has no ink '") + symbol + "'");
  return *ink;
}

IconImage Rasterize(std::span<const std::string> rows, std::uint16_t bitsPerPixel) {
  IconImage image{.size = static_cast<int>(rows.size()), .bitsPerPixel = bitsPerPixel};
  for (const std::string& row : rows) {
    if (row.size() != rows.size()) throw std::logic_error("icon drawing is not square");
    for (char symbol : row) {
      const Ink& ink = InkOf(symbol);
      image.indices.push_back(bitsPerPixel == 1 ? ink.twoColourIndex : ink.sixteenColourIndex);
      image.outside.push_back(symbol == kOutside);
    }
  }
  return image;
}

template <std::size_t N>
std::vector<std::string> Rows(const std::array<std::string_view, N>& drawing) {
  return {drawing.begin(), drawing.end()};
}

IconImage Window32InTwoColours() {
  std::vector<std::string> rows = Rows(kWindow32);
  for (const PixelChange& change : kTwoColourChanges)
    rows[static_cast<std::size_t>(change.y)][static_cast<std::size_t>(change.x)] = change.symbol;
  return Rasterize(rows, 1);
}

IconImage Window32() { return Rasterize(Rows(kWindow32), 4); }
IconImage Window16() { return Rasterize(Rows(kWindow16), 4); }

std::uint32_t RowBytes(int width, int bitsPerPixel) {
  return static_cast<std::uint32_t>((width * bitsPerPixel + 31) / 32 * 4);
}

// Appends the rows bottom-up, each padded to 4 bytes, the pixels packed from
// the most significant bit of each byte.
template <typename ValueAt>
void PutRows(std::vector<std::uint8_t>& out, int size, int bitsPerPixel, ValueAt valueAt) {
  for (int y = size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(RowBytes(size, bitsPerPixel), 0);
    for (int x = 0; x < size; ++x) {
      const int bit = x * bitsPerPixel;
      row[static_cast<std::size_t>(bit / 8)] |=
          static_cast<std::uint8_t>(valueAt(x, y) << (8 - bitsPerPixel - bit % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
}

// The icon-image form: the information header, whose height counts the
// colour rows and the mask rows together; the palette as blue, green, red
// and a zero byte; the colour rows; the mask rows.
std::vector<std::uint8_t> EncodeIconImage(const IconImage& image) {
  const std::span<const QRgb> palette =
      image.bitsPerPixel == 1 ? std::span<const QRgb>(kTwoColours) : std::span<const QRgb>(kSixteenColours);
  const auto size = static_cast<std::uint32_t>(image.size);
  const std::uint32_t pixelBytes =
      (RowBytes(image.size, image.bitsPerPixel) + RowBytes(image.size, 1)) * size;

  std::vector<std::uint8_t> out;
  PutInfoHeader(out, size, 2 * size, image.bitsPerPixel, pixelBytes);
  for (QRgb colour : palette) {
    out.push_back(static_cast<std::uint8_t>(qBlue(colour)));
    out.push_back(static_cast<std::uint8_t>(qGreen(colour)));
    out.push_back(static_cast<std::uint8_t>(qRed(colour)));
    out.push_back(0);
  }
  PutRows(out, image.size, image.bitsPerPixel, [&](int x, int y) { return image.indices[image.at(x, y)]; });
  PutRows(out, image.size, 1, [&](int x, int y) { return image.outside[image.at(x, y)] ? 1 : 0; });
  return out;
}

struct IconResource {
  std::uint16_t id;
  QString fileName;
  IconImage image;
};

// The icon group directory: a 6-byte head (reserved, type 1 for icons, the
// count) and a 14-byte entry per image giving its size, colour count,
// planes, bit depth, length in bytes and resource id.
std::vector<std::uint8_t> EncodeGroupDirectory(std::span<const IconResource> resources,
                                               std::span<const IconFile> encoded) {
  std::vector<std::uint8_t> out;
  PutLe16(out, 0);  // reserved
  PutLe16(out, 1);  // icons, not cursors
  PutLe16(out, static_cast<std::uint32_t>(resources.size()));
  for (std::size_t i = 0; i < resources.size(); ++i) {
    const IconImage& image = resources[i].image;
    out.push_back(static_cast<std::uint8_t>(image.size));  // width
    out.push_back(static_cast<std::uint8_t>(image.size));  // height
    out.push_back(static_cast<std::uint8_t>(1u << image.bitsPerPixel));
    out.push_back(0);  // reserved
    PutLe16(out, 1);   // planes
    PutLe16(out, image.bitsPerPixel);
    PutLe32(out, static_cast<std::uint32_t>(encoded[i].bytes.size()));
    PutLe16(out, resources[i].id);
  }
  return out;
}

QImage ToDesktopImage(const IconImage& image) {
  QImage out(image.size, image.size, QImage::Format_ARGB32);
  for (int y = 0; y < image.size; ++y)
    for (int x = 0; x < image.size; ++x)
      out.setPixel(
          x, y,
          image.outside[image.at(x, y)] ? qRgba(0, 0, 0, 0) : kSixteenColours[image.indices[image.at(x, y)]]);
  return out;
}

}  // namespace

std::vector<IconFile> EncodeProgramIcon() {
  const std::vector<IconResource> resources{
      {30001, "icon/icon32_2colours.dib", Window32InTwoColours()},
      {30002, "icon/icon32_16colours.dib", Window32()},
      {30003, "icon/icon16_16colours.dib", Window16()},
  };
  std::vector<IconFile> files;
  for (const IconResource& resource : resources)
    files.push_back({resource.fileName, EncodeIconImage(resource.image)});
  files.push_back({"icon/icon_group.bin", EncodeGroupDirectory(resources, files)});
  return files;
}

std::vector<Picture> DrawDesktopIcons() {
  return {{"icon/quiz16.png", ToDesktopImage(Window16())}, {"icon/quiz32.png", ToDesktopImage(Window32())}};
}

}  // namespace picgen
