#include "tools/picgen/lettering.h"

#include <QImage>
#include <QPainter>

namespace picgen {

QFont LetteringFont(int emPixels, bool bold) {
  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(emPixels);
  font.setBold(bold);
  font.setStyleStrategy(QFont::NoAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

void DrawLettering(QImage& image, QPoint baselineStart, const QString& text,
                   const QFont& font, QColor ink) {
  QPainter painter(&image);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(ink);
  painter.drawText(baselineStart, text);
}

}  // namespace picgen
