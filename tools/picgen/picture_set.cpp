/*
 * Gathers every built-in picture into one list, the question pictures first and then the figures.
 */
#include "tools/picgen/picture_set.h"

#include "tools/picgen/figure_pictures.h"
#include "tools/picgen/question_pictures.h"

namespace picgen {

std::vector<Picture> DrawAllPictures() {
  std::vector<Picture> all = DrawQuestionPictures();
  for (Picture& figure : DrawFigurePictures()) all.push_back(std::move(figure));
  return all;
}

}  // namespace picgen
