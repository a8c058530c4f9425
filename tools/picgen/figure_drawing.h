#pragma once
// Draws one graph figure from a table that says where each of its elements
// lies: the white panel on the grey surround, the two axes with their open
// arrowheads and tick marks, the green grid, the tick labels, the axis names,
// the blue lines of motion with their labels and the figure number. The
// tables themselves, and which bitmaps are cut from which drawing, live in
// figure_pictures.cpp.
//
// Coordinates are bitmap pixels, x from the left edge and y from the top.
// A fractional value is the centre line of an anti-aliased line that spreads
// over two pixel columns or rows; a whole value is one pixel's centre.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

namespace picgen {

// A grid line through a labelled value: its pixel row or column and the
// value as lettered beside the axis.
struct GridLine {
  double position = 0;
  QString label;
};

// Text placed by the top-left pixel of its ink.
struct TextAt {
  QString text;
  QPoint inkTopLeft;
};

// A straight line of motion between two pixel points, with the number of its
// body (no text: the line carries no label).
struct MotionLine {
  QPointF from;
  QPointF to;
  TextAt label;
};

// Pixel sizes of the em of the smoothed serif lettering of one figure.
struct FigureFonts {
  int tickLabels = 14;
  int axisNames = 15;
  int lineLabels = 16;
};

struct FigureLayout {
  QSize size;
  QRect panel;  // the white area; everything else is grey surround
  QColor panelColour;
  QColor gridColour;
  QColor lineColour;

  QPointF origin;  // where the axes cross
  double verticalAxisTop = 0;
  double verticalAxisBottom = 0;
  double verticalArrowPointY = 0;
  double timeAxisLeft = 0;
  double timeAxisRight = 0;
  double timeArrowPointX = 0;

  // Rows from the lowest value up, columns from the earliest time on; the
  // grid fills the rectangle from the axes to the last row and column.
  std::vector<GridLine> rows;
  std::vector<GridLine> columns;
  int rowLabelsRight = 0;       // last ink column of the value labels
  int columnLabelsTop = 0;      // first ink row of the time labels
  double zeroLabelCentreX = 0;  // the origin's only label, the time 0

  TextAt verticalAxisName;
  TextAt timeAxisName;
  std::vector<MotionLine> lines;
  TextAt figureNumber;  // no text: the figure carries no number
  FigureFonts fonts;
};

QImage DrawFigure(const FigureLayout& layout);

// The part of a drawing seen through a frame given in the drawing's own
// pixels; where the frame reaches past the drawing it shows grey surround.
QImage CutFrame(const QImage& drawing, QRect frame);

}  // namespace picgen
