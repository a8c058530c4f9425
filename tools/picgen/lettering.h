#pragma once
// Lettering for the built-in pictures: "Times New Roman" (Liberation Serif
// through fontconfig) drawn in solid ink with no smoothing, so that every
// pixel is either ink or the colour beneath it.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QImage;

namespace picgen {

// The face at the given em in pixels, smoothed as Qt draws it by default.
QFont SerifFont(int emPixels, bool bold = false);

// The face at the given em in pixels, unsmoothed and fully hinted; 16 px is
// 12 points on a 96-dpi screen.
QFont LetteringFont(int emPixels = 16, bool bold = false);

// Draws text with its baseline starting at the given point.
void DrawLettering(QImage& image, QPoint baselineStart, const QString& text, const QFont& font,
                   QColor ink = Qt::black);

// The pixels that DrawLettering blackens for the text when its baseline starts
// at (0, 0): the smallest rectangle round the ink, so that callers can place
// text by where its ink falls rather than by the font's metrics.
QRect LetteringInkBounds(const QString& text, const QFont& font);

}  // namespace picgen
