/*
 * Builds the lettering faces and draws text with no smoothing. LetteringFont starts from
 * SerifFont's face, then turns off antialiasing and asks for full hinting. LetteringInkBounds
 * draws the text into a white scratch image through DrawLettering, so its result matches what
 * DrawLettering will later paint with the same font.
 */
#include "tools/picgen/lettering.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace picgen {

QFont SerifFont(int emPixels, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(emPixels);
  font.setBold(bold);
  return font;
}

QFont LetteringFont(int emPixels, bool bold) {
  QFont font = SerifFont(emPixels, bold);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void DrawLettering(QImage& image, QPoint baselineStart, const QString& text, const QFont& font, QColor ink) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(baselineStart, text);
}

QRect LetteringInkBounds(const QString& text, const QFont& font) {
  // Glyphs drawn without smoothing may reach a pixel beyond the metrics'
  // box, so the scratch image leaves a margin of a quarter em all round.
  const int margin = font.pixelSize() / 4 + 1;
  // At a 16 px em the margin is 16 / 4 + 1 = 5 px on each side.
  const QRect box = QFontMetrics(font).boundingRect(text).adjusted(-margin, -margin, margin, margin);
  QImage scratch(box.size(), QImage::Format_RGB32);
  scratch.fill(Qt::white);
  // Moving the pen by the negated box corner puts the box's top-left at the scratch image's (0,
  // 0).
  DrawLettering(scratch, -box.topLeft(), text, font);

  QRect ink;
  for (int y = 0; y < scratch.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x)
      if (line[x] != qRgb(255, 255, 255)) ink |= QRect(x, y, 1, 1);
  }
  // Shifts back to coordinates with the baseline starting at (0, 0).
  return ink.translated(box.topLeft());
}

}  // namespace picgen
