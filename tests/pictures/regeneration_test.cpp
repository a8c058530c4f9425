// The committed bitmaps must be exactly what the generator draws today.
#include <gtest/gtest.h>

#include "tests/pictures/committed_pictures.h"
#include "tools/picgen/bmp_writer.h"
#include "tools/picgen/picture_set.h"

TEST(Regeneration, CommittedBitmapsEqualTheGeneratorsOutput) {
  const auto pictures = picgen::DrawAllPictures();
  ASSERT_EQ(pictures.size(), testing_pictures::CommittedPictures().size());
  for (const picgen::Picture& picture : pictures) {
    SCOPED_TRACE(picture.fileName.toStdString());
    const auto committed = testing_pictures::CommittedPicture(picture.fileName.toStdString());
    const std::vector<std::uint8_t> drawn = picgen::EncodeBmp24(picture.image);
    ASSERT_EQ(drawn.size(), committed.size());
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.end(), committed.begin()));
  }
}
