#pragma once
// The ten question pictures, question01.bmp to question10.bmp: each page's
// question text with its three answers in a row, and on page 8 the three
// small graphs that stand in the answers' place, all lettered and drawn
// without smoothing in five exact colours. The answers sit where the
// windows' option buttons expect them; the windows themselves and the
// figures of pages 2 to 7 are drawn elsewhere.

#include "tools/picgen/picture_set.h"

namespace picgen {

std::vector<Picture> DrawQuestionPictures();

}  // namespace picgen
