// The committed bitmaps and icon files must be exactly what the generator
// draws today.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/pictures/committed_pictures.h"
#include "tools/picgen/bmp_writer.h"
#include "tools/picgen/icon.h"
#include "tools/picgen/picture_set.h"

// The counts are compared first; then each generated picture is encoded and compared byte for byte
// with the committed file of the same name.
TEST(Regeneration, CommittedBitmapsEqualTheGeneratorsOutput) {
  const auto pictures = picgen::DrawAllPictures();
  ASSERT_EQ(pictures.size(), testing_pictures::CommittedPictures().size());
  for (const picgen::Picture& picture : pictures) {
    SCOPED_TRACE(picture.fileName.toStdString());
    const auto committed = testing_pictures::CommittedPicture(picture.fileName.toStdString());
    const std::vector<std::uint8_t> drawn = picgen::EncodeBmp24(picture.image);
    // The size check must come first, because the three-iterator std::equal reads as many
    // committed bytes as were drawn.
    ASSERT_EQ(drawn.size(), committed.size());
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), committed.begin()));
  }
}

// The icon images and their group directory byte for byte; the PNG icons by
// their pixels, since how Qt compresses them is beside the point.
TEST(Regeneration, CommittedIconFilesEqualTheGeneratorsOutput) {
  const auto files = picgen::EncodeProgramIcon();
  const auto desktopIcons = picgen::DrawDesktopIcons();
  std::vector<std::string> generated;
  for (const auto& file : files) generated.push_back(file.fileName.toStdString());
  for (const auto& icon : desktopIcons) generated.push_back(icon.fileName.toStdString());
  // Sorting makes the check independent of the order in which the generator returns files, so the
  // committed list must be in the same sorted order.
  std::sort(generated.begin(), generated.end());
  ASSERT_EQ(generated, testing_pictures::CommittedIconFiles());

  for (const picgen::IconFile& file : files) {
    SCOPED_TRACE(file.fileName.toStdString());
    const auto committed = testing_pictures::CommittedPicture(file.fileName.toStdString());
    // The four-iterator form also fails when the lengths differ.
    EXPECT_TRUE(std::equal(file.bytes.begin(), file.bytes.end(), committed.begin(), committed.end()));
  }
  for (const picgen::Picture& icon : desktopIcons) {
    SCOPED_TRACE(icon.fileName.toStdString());
    const auto committed = testing_pictures::CommittedPicture(icon.fileName.toStdString());
    const QImage decoded = QImage::fromData(committed.data(), static_cast<int>(committed.size()), "PNG");
    // Both sides are converted to one format, so only the pixel values decide equality, not the
    // format the decoder chose.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32),
              icon.image.convertToFormat(QImage::Format_ARGB32));
  }
}
