#include "tools/picgen/question_pictures.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "tools/picgen/lettering.h"

namespace picgen {
namespace {

// The only five colours a question picture holds.
const QColor kBackground = kPictureGrey;
const QColor kInk(0, 0, 0);
const QColor kPanel(254, 254, 254);
const QColor kGrid(0, 254, 0);
const QColor kGraphLine(0, 0, 254);

// A baseline row is the lowest row of a capital's or a digit's ink. Qt's pen
// stands on the boundary below that row, one pixel further down.
constexpr int kPenBelowBaselineRow = 1;

enum class InkEdge { First, Last };

// Draws text so that its first (or last) ink column is inkColumn and its
// capitals and digits stand on baselineRow. Placing by the measured ink,
// not by the font's metrics, puts every line exactly where the option
// buttons expect it.
void PlaceText(QImage& image, const QString& text, const QFont& font, int inkColumn, int baselineRow,
               InkEdge edge = InkEdge::First) {
  const QRect ink = LetteringInkBounds(text, font);
  const int penX = inkColumn - (edge == InkEdge::First ? ink.left() : ink.right());
  DrawLettering(image, QPoint(penX, baselineRow + kPenBelowBaselineRow), text, font, kInk);
}

void FillPixels(QImage& image, QRect rect, QColor colour) {
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) image.setPixelColor(x, y, colour);
}

void DrawRow(QImage& image, int y, int fromX, int toX, QColor colour) {
  FillPixels(image, QRect(QPoint(fromX, y), QPoint(toX, y)), colour);
}

void DrawColumn(QImage& image, int x, int fromY, int toY, QColor colour) {
  FillPixels(image, QRect(QPoint(x, fromY), QPoint(x, toY)), colour);
}

// ---------------------------------------------------------------------------
// Page 8's answers: three small graphs of the coordinate x (in metres) against
// the time t (in seconds), side by side in a white panel, all of one
// construction and placed by their origins.

constexpr QRect kPanelRect(QPoint(1, 55), QPoint(498, 223));
constexpr int kTimeAxisRow = 172;
constexpr int kVerticalAxisTipRow = 62;
constexpr int kVerticalAxisEndRow = 175;  // the axis runs on 3 px past the origin
constexpr int kPixelsPerSecond = 19;
constexpr int kSecondsShown = 5;
// A metre is about 18.8 px and so does not fall on whole pixels: the rows of
// 0 to 5 m.
constexpr std::array<int, 6> kMetreRows{172, 153, 134, 115, 97, 78};
constexpr int kMetresShown = 5;
// The grid stops short of the axes; the ticks carry its lines on through them.
constexpr int kGridBottomRow = 167;
constexpr int kGridLeftOffset = 4;
// Ticks are 8 px long: 4 px before their axis and 3 px after it.
constexpr int kTickBefore = 4;
constexpr int kTickAfter = 3;
// Arrowheads: two pairs of pixels flanking each axis behind its tip, as
// offsets from the graph's origin.
constexpr std::array<QPoint, 4> kVerticalArrowhead{{{-1, -106}, {1, -106}, {-2, -105}, {2, -105}}};
constexpr std::array<QPoint, 4> kTimeArrowhead{{{104, -2}, {105, -1}, {105, 1}, {104, 2}}};

// Scale digits, 9 px tall: the metres right-aligned left of the vertical axis
// and centred a pixel below their line; the seconds under the time axis,
// starting a pixel left of their line, but the 0 clear of the vertical axis.
constexpr int kDigitEm = 13;
constexpr int kDigitHeight = 9;
constexpr int kMetreDigitsLastInkOffset = -6;
constexpr int kSecondDigitsBaselineRow = 186;
constexpr int kSecondDigitOffset = -1;
constexpr int kZeroDigitOffset = 2;

// Axis names. "x," and "м" are set apart so that the name ends next to the
// vertical axis's arrowhead; "t,с" sits under the time axis's tip.
constexpr int kCoordinateNameBaselineRow = 69;
constexpr int kCoordinateNameFirstInkOffset = -27;
constexpr int kCoordinateUnitLastInkOffset = -5;
constexpr int kTimeNameBaselineRow = 187;
constexpr int kTimeNameFirstInkOffset = 108;

constexpr int kGraphLetterBaselineRow = 70;
constexpr QPoint kCaptionFirstInkAndBaseline(249, 208);

// A point of a graph in whole seconds and metres.
struct GraphPoint {
  int seconds;
  int metres;
};

struct Graph {
  int originX;
  // Ends of the time axis from the origin; they differ a pixel between the
  // graphs as in the printed figure.
  int timeAxisFromOffset;
  int timeAxisToOffset;
  const char* letter;  // bold, with its full stop
  int letterFirstInk;
  GraphPoint lineFrom;
  GraphPoint lineTo;
};

constexpr std::array<Graph, 3> kGraphs{{
    {56, -4, 108, "А.", 9, {0, 4}, {4, 0}},     // x = 4 − t, the motion of the question
    {214, -2, 109, "Б.", 168, {0, 4}, {5, 4}},  // x = 4
    {372, -3, 109, "В.", 326, {0, 4}, {2, 0}},  // x = 4 − 2t
}};

QPoint PixelOf(const Graph& graph, GraphPoint point) {
  return {graph.originX + point.seconds * kPixelsPerSecond,
          kMetreRows[static_cast<std::size_t>(point.metres)]};
}

// A graph line 2 px thick: one pixel per step along its longer extent,
// doubled towards the upper right, so that a level line at a metre row grows
// upwards from it. It stops above the time axis, whose row stays ink.
void DrawGraphLine(QImage& image, QPoint from, QPoint to) {
  const int dx = to.x() - from.x();
  const int dy = to.y() - from.y();
  const bool stepsAlongX = std::abs(dx) >= std::abs(dy);
  const int steps = std::max(std::abs(dx), std::abs(dy));
  const QPoint thickening = stepsAlongX ? QPoint(0, -1) : QPoint(1, 0);
  for (int step = 0; step <= steps; ++step) {
    const QPoint pixel(from.x() + static_cast<int>(std::lround(static_cast<double>(dx) * step / steps)),
                       from.y() + static_cast<int>(std::lround(static_cast<double>(dy) * step / steps)));
    for (const QPoint dot : {pixel, pixel + thickening})
      if (dot.y() < kTimeAxisRow) image.setPixelColor(dot, kGraphLine);
  }
}

void DrawGraph(QImage& image, const Graph& graph) {
  const int o = graph.originX;
  const int gridRightX = o + kSecondsShown * kPixelsPerSecond;
  const int gridTopRow = kMetreRows[kMetresShown];

  for (int second = 1; second <= kSecondsShown; ++second) {
    const int x = o + second * kPixelsPerSecond;
    DrawColumn(image, x, gridTopRow, kGridBottomRow, kGrid);
    DrawColumn(image, x, kTimeAxisRow - kTickBefore, kTimeAxisRow + kTickAfter, kInk);
  }
  for (int metre = 1; metre <= kMetresShown; ++metre) {
    const int y = kMetreRows[static_cast<std::size_t>(metre)];
    DrawRow(image, y, o + kGridLeftOffset, gridRightX, kGrid);
    DrawRow(image, y, o - kTickBefore, o + kTickAfter, kInk);
  }

  DrawColumn(image, o, kVerticalAxisTipRow, kVerticalAxisEndRow, kInk);
  DrawRow(image, kTimeAxisRow, o + graph.timeAxisFromOffset, o + graph.timeAxisToOffset, kInk);
  const QPoint origin(o, kTimeAxisRow);
  for (const QPoint offset : kVerticalArrowhead) image.setPixelColor(origin + offset, kInk);
  for (const QPoint offset : kTimeArrowhead) image.setPixelColor(origin + offset, kInk);

  const QFont digitFont = LetteringFont(kDigitEm);
  for (int metre = 1; metre <= kMetresShown; ++metre) {
    const int lineRow = kMetreRows[static_cast<std::size_t>(metre)];
    const int baselineRow = lineRow + 1 + kDigitHeight / 2;
    PlaceText(image, QString::number(metre), digitFont, o + kMetreDigitsLastInkOffset, baselineRow,
              InkEdge::Last);
  }
  for (int second = 0; second <= kSecondsShown; ++second) {
    const int firstInk =
        second == 0 ? o + kZeroDigitOffset : o + second * kPixelsPerSecond + kSecondDigitOffset;
    PlaceText(image, QString::number(second), digitFont, firstInk, kSecondDigitsBaselineRow);
  }

  const QFont nameFont = LetteringFont();
  PlaceText(image, QStringLiteral("x,"), nameFont, o + kCoordinateNameFirstInkOffset,
            kCoordinateNameBaselineRow);
  PlaceText(image, QStringLiteral("м"), nameFont, o + kCoordinateUnitLastInkOffset,
            kCoordinateNameBaselineRow, InkEdge::Last);
  PlaceText(image, QStringLiteral("t,с"), nameFont, o + kTimeNameFirstInkOffset, kTimeNameBaselineRow);
  PlaceText(image, QString::fromUtf8(graph.letter), LetteringFont(16, true), graph.letterFirstInk,
            kGraphLetterBaselineRow);

  DrawGraphLine(image, PixelOf(graph, graph.lineFrom), PixelOf(graph, graph.lineTo));
}

void DrawGraphPanel(QImage& image) {
  FillPixels(image, kPanelRect, kPanel);
  for (const Graph& graph : kGraphs) DrawGraph(image, graph);
  PlaceText(image, QStringLiteral("рис.26"), LetteringFont(), kCaptionFirstInkAndBaseline.x(),
            kCaptionFirstInkAndBaseline.y());
}

// ---------------------------------------------------------------------------
// The ten pages' lettering. Question lines are flush left and ragged right;
// the answers stand in one row, each starting just right of its option
// button.

struct TextLine {
  int firstInk;
  int baselineRow;
  const char* text;
};

struct Answer {
  int firstInk;
  const char* text;
};

struct AnswersRow {
  int baselineRow;
  std::array<Answer, 3> answers;  // in the order of the option buttons
};

struct QuestionPage {
  QSize size;
  std::vector<TextLine> questionLines;
  std::optional<AnswersRow> answersRow;  // none on page 8, whose answers are graphs
};

const std::vector<QuestionPage>& QuestionPages() {
  static const std::vector<QuestionPage> pages{
      {{550, 71},
       {{14, 20, "Двигаясь равномерно, велосипедист проезжает 20 м за 2 с."},
        {15, 39, "Какой путь он проедет за 10 с, если всё время будет ехать с той же скоростью?"}},
       AnswersRow{57, {{{93, "60 м"}, {189, "100 м"}, {283, "150 м"}}}}},
      {{460, 81},
       {{4, 15, "На рис. 23 представлен график зависимости пути при движении"},
        {2, 34, "велосипедиста от времени. Определите по этому графику путь,"},
        {2, 52, "пройденный велосипедистом за промежуток времени от 1 до 4 с."}},
       AnswersRow{70, {{{84, "9 м"}, {223, "12 м"}, {317, "15 м"}}}}},
      {{496, 58},
       {{4, 15, "По графику (см. рис. 23) определите скорость движения велосипедиста"},
        {1, 33, "в момент времени t = 2 с."}},
       AnswersRow{52, {{{83, "3 м/с"}, {182, "6 м/с"}, {277, "10 м/с"}}}}},
      {{449, 79},
       {{1, 15, "На рис. 24 представлены графики движения трёх тел."},
        {4, 33, "Какое из этих тел двигалось с наибольшей по модулю скоростью"},
        {1, 51, "в момент времени t = 5 с?"}},
       AnswersRow{70, {{{87, "1"}, {228, "2"}, {370, "3"}}}}},
      {{482, 69},
       {{4, 14, "По графику (см. рис. 24) определите скорость движения первого тела"},
        {1, 32, "в момент времени t = 5 с."}},
       AnswersRow{50, {{{86, "5 м/с"}, {181, "0 м/с"}, {274, "4 м/с"}}}}},
      {{565, 45},
       {{1, 15, "По графику (см. рис. 25) определите время и место встречи первого и второго тел."}},
       AnswersRow{34, {{{96, "2с, 5м"}, {190, "4с,10м"}, {332, "5с,15м"}}}}},
      {{452, 49},
       {{1, 15, "Запишите уравнение движения x = x(t) второго тела (см. рис. 25)."}},
       AnswersRow{34, {{{84, "x = 15 + 2t"}, {226, "x = 3t"}, {320, "x = 15"}}}}},
      {{507, 224},
       {{2, 14, "Движение тела описывается уравнением x = 4 − t."},
        {4, 32, "На каком из графиков (рис. 26) представлена зависимость"},
        {2, 50, "координаты этого тела от времени?"}},
       std::nullopt},
      {{562, 61},
       {{1, 13, "Моторная лодка плывёт против течения. Какова её скорость относительно берега,"},
        {4, 32, "если скорость лодки относительно воды 4 м/с, а скорость течения реки 3 м/с?"}},
       AnswersRow{50, {{{84, "7 м/с"}, {180, "5 м/с"}, {271, "1 м/с"}}}}},
      {{425, 82},
       {{4, 14, "Поезд первые 40 км проехал со скоростью 80 км/ч,"},
        {1, 32, "а следующие 50 км — со скоростью 100 км/ч."},
        {4, 51, "Определите среднюю скорость поезда на всём пути."}},
       AnswersRow{69, {{{85, "95 км/ч"}, {227, "85 км/ч"}, {369, "90 км/ч"}}}}},
  };
  return pages;
}

QImage DrawQuestionPage(const QuestionPage& page) {
  QImage image(page.size, QImage::Format_RGB32);
  image.fill(kBackground);
  const QFont font = LetteringFont();
  for (const TextLine& line : page.questionLines)
    PlaceText(image, QString::fromUtf8(line.text), font, line.firstInk, line.baselineRow);
  if (page.answersRow) {
    for (const Answer& answer : page.answersRow->answers)
      PlaceText(image, QString::fromUtf8(answer.text), font, answer.firstInk, page.answersRow->baselineRow);
  } else {
    DrawGraphPanel(image);
  }
  return image;
}

}  // namespace

std::vector<Picture> DrawQuestionPictures() {
  std::vector<Picture> pictures;
  int number = 1;
  for (const QuestionPage& page : QuestionPages())
    pictures.push_back(
        {QStringLiteral("question%1.bmp").arg(number++, 2, 10, QLatin1Char('0')), DrawQuestionPage(page)});
  return pictures;
}

}  // namespace picgen
