#pragma once
// The complete set of built-in pictures, each with the file name it is kept
// under in assets/. The generator writes them; the tests compare them with
// the committed files.

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace picgen {

// The light grey that every built-in picture stands on.
inline const QColor kPictureGrey(221, 221, 221);

struct Picture {
  QString fileName;  // e.g. "question01.bmp"
  QImage image;
};

std::vector<Picture> DrawAllPictures();

}  // namespace picgen
