// The committed program icon: the three images in the icon-image form with
// their palettes, the key pixels of the slanting window they draw, the mask
// round it, how the 2-colour image follows the 16-colour one, the group
// directory that lists them, and the desktop PNGs made from them.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/pictures/committed_pictures.h"
#include "tests/pictures/icon_reader.h"

namespace {

using testing_pictures::IconImage;
using testing_pictures::Rgb;

// Each named colour is an entry of the standard 16-colour palette, so colour() can return it.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kGrey{128, 128, 128};
constexpr Rgb kSilver{192, 192, 192};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kWhite{255, 255, 255};

// The standard 16-colour palette of Windows, in its usual order.
constexpr std::array<Rgb, 16> kSixteenColours{{{0, 0, 0},
                                               {128, 0, 0},
                                               {0, 128, 0},
                                               {128, 128, 0},
                                               {0, 0, 128},
                                               {128, 0, 128},
                                               {0, 128, 128},
                                               {128, 128, 128},
                                               {192, 192, 192},
                                               {255, 0, 0},
                                               {0, 255, 0},
                                               {255, 255, 0},
                                               {0, 0, 255},
                                               {255, 0, 255},
                                               {0, 255, 255},
                                               {255, 255, 255}}};
// Index 0 is black and index 1 white.
constexpr std::array<Rgb, 2> kTwoColours{{{0, 0, 0}, {255, 255, 255}}};

// What each committed image file must hold: side in pixels, bits per pixel and total byte length.
struct ImageFile {
  const char* fileName;
  int size;
  int bitsPerPixel;
  std::size_t bytes;
};
// Lengths follow the layout, e.g. 40 header + 8 palette + 32 rows × 4 colour bytes + 32 rows × 4
// mask bytes = 304.
constexpr ImageFile kTwoColour32{"icon/icon32_2colours.dib", 32, 1, 304};
constexpr ImageFile kSixteenColour32{"icon/icon32_16colours.dib", 32, 4, 744};
constexpr ImageFile kSixteenColour16{"icon/icon16_16colours.dib", 16, 4, 296};
// Kept in the order of the group directory's entries, which the directory test matches by index.
constexpr std::array<ImageFile, 3> kImageFiles{kTwoColour32, kSixteenColour32, kSixteenColour16};

// The returned image only views storage, so the caller must keep that vector alive while the image
// is used; each test declares it just before the image.
IconImage Committed(const ImageFile& image, std::vector<unsigned char>& storage) {
  storage = testing_pictures::CommittedPicture(image.fileName);
  return IconImage(storage);
}

TEST(ProgramIcon, ImagesAreInTheIconImageFormWithTheStandardPalettes) {
  for (const ImageFile& expected : kImageFiles) {
    SCOPED_TRACE(expected.fileName);
    std::vector<unsigned char> bytes;
    const IconImage image = Committed(expected, bytes);
    EXPECT_EQ(bytes.size(), expected.bytes);
    const auto& header = image.header();
    EXPECT_EQ(header.infoSize, 40u);
    EXPECT_EQ(header.width, expected.size);
    EXPECT_EQ(header.height, 2 * expected.size);  // the colour rows and the mask rows
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bitsPerPixel, expected.bitsPerPixel);
    EXPECT_EQ(header.compression, 0u);
    // Four bytes per entry times 2^bits: 8 for 1 bit, 64 for 4 bits.
    const std::size_t paletteBytes = 4u << expected.bitsPerPixel;
    // imageSize counts only the colour and mask rows, e.g. 744 − 40 − 64 = 640, which is 512
    // colour bytes plus 128 mask bytes.
    EXPECT_EQ(header.imageSize, expected.bytes - 40 - paletteBytes);

    std::vector<Rgb> palette;
    for (const auto& entry : image.palette()) {
      palette.push_back(entry.colour);
      EXPECT_EQ(entry.reserved, 0);
    }
    // The whole palette is compared in order, so a swapped or extra entry fails too.
    if (expected.bitsPerPixel == 1)
      EXPECT_EQ(palette, std::vector<Rgb>(kTwoColours.begin(), kTwoColours.end()));
    else
      EXPECT_EQ(palette, std::vector<Rgb>(kSixteenColours.begin(), kSixteenColours.end()));
  }
}

// Outside the figure the mask is set, and the colour pixel there leaves the
// screen as it is (black) in the 16-colour images and inverts it (white) in
// the 2-colour one.
TEST(ProgramIcon, OutsideTheFigureTheScreenShowsThrough) {
  for (const ImageFile& file : kImageFiles) {
    SCOPED_TRACE(file.fileName);
    std::vector<unsigned char> bytes;
    const IconImage image = Committed(file, bytes);
    // The colour expected under the mask depends only on the bit depth, so it covers both
    // 16-colour sizes alike.
    const Rgb outside = file.bitsPerPixel == 1 ? kWhite : kBlack;
    int maskedPixels = 0;
    for (int y = 0; y < image.size(); ++y)
      for (int x = 0; x < image.size(); ++x)
        if (image.masked(x, y)) {
          ++maskedPixels;
          EXPECT_EQ(image.colour(x, y), outside) << "at " << x << "," << y;
        }
    // The corners are checked directly because the loop above compares colours only where the mask
    // happens to be set.
    EXPECT_TRUE(image.masked(0, 0) && image.masked(image.size() - 1, image.size() - 1));
    // Over half must be masked: more than 512 of 1024 pixels at 32, more than 128 of 256 at 16.
    EXPECT_GT(maskedPixels, image.size() * image.size() / 2);
  }
}

struct KeyPixel {
  const char* what;
  int x, y;
  std::optional<Rgb> colour;  // none: outside the figure
};

// Loads the file once and checks every listed pixel.
void ExpectKeyPixels(const ImageFile& file, const std::vector<KeyPixel>& pixels) {
  std::vector<unsigned char> bytes;
  const IconImage image = Committed(file, bytes);
  for (const KeyPixel& pixel : pixels) {
    SCOPED_TRACE(std::string(pixel.what) + " at " + std::to_string(pixel.x) + "," + std::to_string(pixel.y));
    // A pixel is masked exactly when no colour is given, and then its colour is not compared.
    EXPECT_EQ(image.masked(pixel.x, pixel.y), !pixel.colour.has_value());
    if (pixel.colour) {
      EXPECT_EQ(image.colour(pixel.x, pixel.y), *pixel.colour);
    }
  }
}

// Each "above", "beside" or "below" entry pins a boundary by checking that the pixel just past a
// drawn one is masked.
TEST(ProgramIcon, TheLargeWindowStandsWhereItsEdgesAndStepsFall) {
  ExpectKeyPixels(kSixteenColour32, {
                                        {"left edge, top", 5, 6, kBlack},
                                        {"above the left edge", 5, 5, std::nullopt},
                                        {"left edge, bottom", 5, 23, kBlack},
                                        {"right edge, top", 22, 10, kBlack},
                                        {"above the right edge", 22, 9, std::nullopt},
                                        {"right edge, bottom", 22, 26, kBlack},
                                        {"above the first step", 6, 6, std::nullopt},
                                        {"first step, black", 6, 7, kBlack},
                                        {"first step, title bar", 6, 8, kCyan},
                                        {"first step, black", 9, 9, kBlack},
                                        {"first step, silver", 9, 10, kSilver},
                                        {"second step, title bar", 10, 9, kCyan},
                                        {"third step, title bar", 17, 10, kCyan},
                                        {"last step, black", 21, 10, kBlack},
                                        {"last step, title bar", 21, 11, kCyan},
                                        {"last step, silver", 21, 13, kSilver},
                                        {"face", 6, 11, kWhite},
                                        {"face", 21, 25, kWhite},
                                        {"bottom corner", 9, 23, kSilver},
                                        {"bottom corner", 14, 24, kSilver},
                                        {"bottom corner", 18, 25, kSilver},
                                        {"bottom run", 8, 23, kBlack},
                                        {"bottom run", 9, 24, kBlack},
                                        {"bottom run", 17, 25, kBlack},
                                        {"below the bottom", 8, 24, std::nullopt},
                                        {"below the bottom", 17, 26, std::nullopt},
                                        {"shadow, first row", 24, 21, kGrey},
                                        {"beside the shadow", 25, 21, std::nullopt},
                                        {"shadow, widest row", 28, 23, kGrey},
                                        {"beside the shadow", 29, 23, std::nullopt},
                                        {"shadow, last row", 24, 25, kGrey},
                                        {"beside the shadow", 25, 25, std::nullopt},
                                        {"below the shadow", 23, 26, std::nullopt},
                                    });
}

// The same checks at 16 pixels, where the title-bar steps are shown by the black pixels above or
// under each cyan one.
TEST(ProgramIcon, TheSmallWindowStandsWhereItsEdgesAndStepsFall) {
  ExpectKeyPixels(kSixteenColour16, {
                                        {"left edge, top", 2, 3, kBlack},
                                        {"above the left edge", 2, 2, std::nullopt},
                                        {"left edge, bottom", 2, 11, kBlack},
                                        {"right edge, top", 11, 5, kBlack},
                                        {"above the right edge", 11, 4, std::nullopt},
                                        {"right edge, bottom", 11, 13, kBlack},
                                        {"title bar, first step", 3, 4, kCyan},
                                        {"under it", 4, 5, kBlack},
                                        {"title bar, second step", 8, 5, kCyan},
                                        {"above it", 8, 4, kBlack},
                                        {"title bar, third step", 9, 6, kCyan},
                                        {"under it", 10, 7, kBlack},
                                        {"silver", 4, 6, kSilver},
                                        {"silver", 8, 7, kSilver},
                                        {"silver", 5, 11, kSilver},
                                        {"silver", 9, 12, kSilver},
                                        {"face", 3, 6, kWhite},
                                        {"face", 10, 12, kWhite},
                                        {"bottom run", 4, 11, kBlack},
                                        {"below the bottom", 4, 12, std::nullopt},
                                        {"bottom run", 9, 13, kBlack},
                                        {"shadow", 12, 10, kGrey},
                                        {"beside the shadow", 13, 10, std::nullopt},
                                        {"shadow", 14, 11, kGrey},
                                        {"beside the shadow", 15, 11, std::nullopt},
                                        {"shadow", 13, 12, kGrey},
                                        {"beside the shadow", 14, 12, std::nullopt},
                                    });
}

// Black where the 16-colour image is black or grey, white where it is white,
// cyan or silver, but for one corner turned black and one bottom pixel left
// outside.
TEST(ProgramIcon, TheTwoColourImageFollowsTheSixteenColourOne) {
  std::vector<unsigned char> twoBytes, sixteenBytes;
  const IconImage two = Committed(kTwoColour32, twoBytes);
  const IconImage sixteen = Committed(kSixteenColour32, sixteenBytes);
  // Both images are 32 pixels square, so one loop covers both.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      SCOPED_TRACE("at " + std::to_string(x) + "," + std::to_string(y));
      bool masked = sixteen.masked(x, y);
      // Masked pixels expect white, the inverting colour the earlier test requires outside the
      // figure in the 2-colour image.
      Rgb colour = masked                                                              ? kWhite
                   : (sixteen.colour(x, y) == kBlack || sixteen.colour(x, y) == kGrey) ? kBlack
                                                                                       : kWhite;
      // This pixel is silver in the 16-colour image, one of its bottom corner pixels, but black
      // here.
      if (x == 9 && y == 23) colour = kBlack;
      // This pixel is black in the 16-colour image's bottom run but is masked and white here.
      if (x == 9 && y == 24) masked = true, colour = kWhite;
      EXPECT_EQ(two.masked(x, y), masked);
      EXPECT_EQ(two.colour(x, y), colour);
    }
}

TEST(ProgramIcon, TheGroupDirectoryListsTheThreeImages) {
  const auto group = testing_pictures::CommittedPicture("icon/icon_group.bin");
  // A 6-byte header, then one 14-byte entry per image: 6 + 42 = 48 bytes.
  ASSERT_EQ(group.size(), 6u + 3 * 14);
  // Reads an unsigned little-endian field of 1 to 4 bytes, starting from its last byte and
  // shifting it up, e.g. bytes 04 01 give 0x0104 = 260.
  const auto le = [&group](std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | group[at + static_cast<std::size_t>(i)];
    return value;
  };
  EXPECT_EQ(le(0, 2), 0u);  // reserved
  EXPECT_EQ(le(2, 2), 1u);  // icons
  // The number of entries that follow.
  EXPECT_EQ(le(4, 2), 3u);

  struct Entry {
    std::uint32_t width, height, colours, reserved, planes, bitsPerPixel, bytes, id;
    bool operator==(const Entry&) const = default;
  };
  // Width, height, colour count, reserved, planes, bits per pixel, byte length and id; the lengths
  // are those of kImageFiles.
  const std::array<Entry, 3> expected{{{32, 32, 2, 0, 1, 1, 304, 30001},
                                       {32, 32, 16, 0, 1, 4, 744, 30002},
                                       {16, 16, 16, 0, 1, 4, 296, 30003}}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::size_t at = 6 + 14 * i;
    // Within an entry: four single bytes, then planes and bits as 2-byte fields, the 4-byte length
    // at offset 8 and the 2-byte id at offset 12.
    const Entry entry{le(at, 1),     le(at + 1, 1), le(at + 2, 1), le(at + 3, 1),
                      le(at + 4, 2), le(at + 6, 2), le(at + 8, 4), le(at + 12, 2)};
    EXPECT_EQ(entry, expected[i]) << "entry " << i;
    // Each entry must name the length of the image file at the same index, which ties the
    // directory to the files.
    EXPECT_EQ(testing_pictures::CommittedPicture(kImageFiles[i].fileName).size(), entry.bytes);
  }
}

// The desktop icons show the 16-colour images, transparent where their mask
// is set.
TEST(ProgramIcon, DesktopIconsAreTheSixteenColourImages) {
  const std::array<std::pair<const char*, ImageFile>, 2> pairs{
      {{"icon/quiz16.png", kSixteenColour16}, {"icon/quiz32.png", kSixteenColour32}}};
  for (const auto& [pngName, imageFile] : pairs) {
    SCOPED_TRACE(pngName);
    const auto png = testing_pictures::CommittedPicture(pngName);
    // Converting to ARGB32 lets pixel() give alpha and colour in one QRgb whatever format the PNG
    // is stored in.
    const QImage desktop = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG")
                               .convertToFormat(QImage::Format_ARGB32);
    std::vector<unsigned char> bytes;
    const IconImage image = Committed(imageFile, bytes);
    // If the PNG fails to load, the image is empty and this stops the test before any pixel is
    // read.
    ASSERT_EQ(desktop.size(), QSize(image.size(), image.size()));
    for (int y = 0; y < image.size(); ++y)
      for (int x = 0; x < image.size(); ++x) {
        const QRgb pixel = desktop.pixel(x, y);
        const Rgb colour = image.colour(x, y);
        // A masked pixel need only be fully transparent, its colour is not checked; any other
        // pixel must match exactly, with qRgb giving full alpha.
        if (image.masked(x, y))
          EXPECT_EQ(qAlpha(pixel), 0) << "at " << x << "," << y;
        else
          EXPECT_EQ(pixel, qRgb(colour.red, colour.green, colour.blue)) << "at " << x << "," << y;
      }
  }
}

}  // namespace
