#pragma once
// The ten question pictures, question01.bmp to question10.bmp: each page's
// question text with its three answers, lettered without smoothing.

#include "tools/picgen/picture_set.h"

namespace picgen {

std::vector<Picture> DrawQuestionPictures();

}  // namespace picgen
