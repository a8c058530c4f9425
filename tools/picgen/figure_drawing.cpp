#include "tools/picgen/figure_drawing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <cmath>

#include "tools/picgen/lettering.h"
#include "tools/picgen/picture_set.h"

namespace picgen {
namespace {

const QColor kAxisInk(34, 34, 34);
const QColor kLabelInk(0, 0, 0);

// Tick marks reach further left of the vertical axis, where the value labels
// stand, than right of it into the grid. Lengths are to the centre of the
// last pixel: the square caps of the thin pen cover that pixel whole.
constexpr double kTickLeftReach = 4;
constexpr double kTickRightReach = 2;
constexpr double kTickHalfLength = 3.5;
// An open arrowhead: two barbs running back from the point at 45 degrees,
// this far back along the axis and out to either side.
constexpr double kBarbLength = 3;
// Value labels sit this far below their grid rows, time labels this far
// right of their grid columns.
constexpr double kLabelOffset = 1;
constexpr double kLineWidth = 2;

QPen ThinPen(QColor colour) { return QPen(colour, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin); }

void DrawGrid(QPainter& painter, const FigureLayout& layout) {
  painter.setPen(ThinPen(layout.gridColour));
  const double right = layout.columns.back().position;
  const double top = layout.rows.back().position;
  for (const GridLine& row : layout.rows)
    painter.drawLine(QPointF(layout.origin.x(), row.position), QPointF(right, row.position));
  for (const GridLine& column : layout.columns)
    painter.drawLine(QPointF(column.position, layout.origin.y()), QPointF(column.position, top));
}

// Two barbs from the point, back along the axis (a unit step) and out to
// either side. Each is drawn as a line of its own so that both come out
// alike.
void DrawOpenArrowhead(QPainter& painter, QPointF point, QPointF back) {
  const QPointF side(back.y(), back.x());
  painter.drawLine(point, point + kBarbLength * (back + side));
  painter.drawLine(point, point + kBarbLength * (back - side));
}

void DrawAxes(QPainter& painter, const FigureLayout& layout) {
  const double axisX = layout.origin.x();
  const double axisY = layout.origin.y();
  painter.setPen(ThinPen(kAxisInk));
  painter.drawLine(QPointF(axisX, layout.verticalAxisTop), QPointF(axisX, layout.verticalAxisBottom));
  painter.drawLine(QPointF(layout.timeAxisLeft, axisY), QPointF(layout.timeAxisRight, axisY));

  DrawOpenArrowhead(painter, QPointF(axisX, layout.verticalArrowPointY), QPointF(0, 1));
  DrawOpenArrowhead(painter, QPointF(layout.timeArrowPointX, axisY), QPointF(-1, 0));

  for (const GridLine& row : layout.rows)
    painter.drawLine(QPointF(axisX - kTickLeftReach, row.position),
                     QPointF(axisX + kTickRightReach, row.position));
  for (const GridLine& column : layout.columns)
    painter.drawLine(QPointF(column.position, axisY - kTickHalfLength),
                     QPointF(column.position, axisY + kTickHalfLength));
}

void DrawMotionLines(QPainter& painter, const FigureLayout& layout) {
  painter.setPen(QPen(layout.lineColour, kLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  for (const MotionLine& line : layout.lines) painter.drawLine(line.from, line.to);
}

// Draws text so that its ink lies against the anchor pixel as the alignment
// says: AlignRight puts the last ink column on the anchor's column,
// AlignHCenter centres the ink on it, AlignLeft starts the ink there; the
// same for rows. The painter must be untransformed, so that pixel i spans
// [i, i + 1). The baseline goes to a whole pixel to keep the hinted glyphs
// sharp.
void DrawInkAligned(QPainter& painter, const QString& text, QPointF anchor, Qt::Alignment alignment) {
  const QRectF ink = QFontMetricsF(painter.font()).tightBoundingRect(text);
  double x = anchor.x() - ink.left();
  if (alignment & Qt::AlignRight) x = anchor.x() + 1 - ink.right();
  if (alignment & Qt::AlignHCenter) x = anchor.x() + 0.5 - ink.center().x();
  double y = anchor.y() - ink.top();
  if (alignment & Qt::AlignBottom) y = anchor.y() + 1 - ink.bottom();
  if (alignment & Qt::AlignVCenter) y = anchor.y() + 0.5 - ink.center().y();
  painter.drawText(QPointF(std::round(x), std::round(y)), text);
}

void DrawTextAt(QPainter& painter, const TextAt& text) {
  DrawInkAligned(painter, text.text, text.inkTopLeft, Qt::AlignLeft | Qt::AlignTop);
}

void DrawLabels(QPainter& painter, const FigureLayout& layout) {
  painter.setPen(kLabelInk);
  painter.setFont(SerifFont(layout.fonts.tickLabels));
  for (const GridLine& row : layout.rows)
    DrawInkAligned(painter, row.label, QPointF(layout.rowLabelsRight, row.position + kLabelOffset),
                   Qt::AlignRight | Qt::AlignVCenter);
  const auto columnLabel = [&](const QString& label, double centreX) {
    DrawInkAligned(painter, label, QPointF(centreX, layout.columnLabelsTop), Qt::AlignHCenter | Qt::AlignTop);
  };
  columnLabel(QStringLiteral("0"), layout.zeroLabelCentreX);
  for (const GridLine& column : layout.columns) columnLabel(column.label, column.position + kLabelOffset);

  painter.setFont(SerifFont(layout.fonts.axisNames));
  DrawTextAt(painter, layout.verticalAxisName);
  DrawTextAt(painter, layout.timeAxisName);

  painter.setFont(SerifFont(layout.fonts.lineLabels));
  for (const MotionLine& line : layout.lines)
    if (!line.label.text.isEmpty()) DrawTextAt(painter, line.label);
}

// The figure number is lettered like the question pictures: solid ink, no
// smoothing.
void LetterFigureNumber(QImage& image, const TextAt& number) {
  const QFont font = LetteringFont();
  const QRect ink = LetteringInkBounds(number.text, font);
  DrawLettering(image, number.inkTopLeft - ink.topLeft(), number.text, font);
}

}  // namespace

QImage DrawFigure(const FigureLayout& layout) {
  QImage image(layout.size, QImage::Format_RGB32);
  image.fill(kPictureGrey);
  {
    QPainter painter(&image);
    painter.fillRect(layout.panel, layout.panelColour);
    painter.setRenderHint(QPainter::Antialiasing);
    // Shift by half a pixel so that a whole coordinate is a pixel's centre.
    painter.translate(0.5, 0.5);
    DrawGrid(painter, layout);
    DrawAxes(painter, layout);
    DrawMotionLines(painter, layout);
    painter.resetTransform();
    DrawLabels(painter, layout);
  }
  if (!layout.figureNumber.text.isEmpty()) LetterFigureNumber(image, layout.figureNumber);
  return image;
}

QImage CutFrame(const QImage& drawing, QRect frame) {
  QImage cut(frame.size(), QImage::Format_RGB32);
  cut.fill(kPictureGrey);
  QPainter painter(&cut);
  painter.drawImage(-frame.topLeft(), drawing);
  return cut;
}

}  // namespace picgen
