#include "tools/picgen/question_pictures.h"

namespace picgen {

std::vector<Picture> DrawQuestionPictures() { return {}; }

}  // namespace picgen
