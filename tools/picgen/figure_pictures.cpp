#include "tools/picgen/figure_pictures.h"

namespace picgen {

std::vector<Picture> DrawFigurePictures() { return {}; }

}  // namespace picgen
