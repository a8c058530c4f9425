#pragma once
// The figures of pages 2 to 7: figure 23 (figure23_page2.bmp and
// figure23_page3.bmp), figure 24 (figure24_page4.bmp, figure24_page5.bmp)
// and figure 25 (figure25.bmp, shown on pages 6 and 7).

#include "tools/picgen/picture_set.h"

namespace picgen {

std::vector<Picture> DrawFigurePictures();

}  // namespace picgen
