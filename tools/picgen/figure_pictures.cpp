#include "tools/picgen/figure_pictures.h"

#include "tools/picgen/figure_drawing.h"

namespace picgen {
namespace {

// Figure 23: the path of a cyclist riding uniformly at 3 m/s, s = 3t, as
// page 3 frames it.
FigureLayout Figure23() {
  return {
      .size = {190, 191},
      .panel = {2, 3, 182, 167},
      .panelColour = {254, 254, 254},
      .gridColour = {34, 254, 34},
      .lineColour = {0, 0, 254},
      .origin = {31, 139.6},
      .verticalAxisTop = 10,
      .verticalAxisBottom = 143,
      .verticalArrowPointY = 13,
      .timeAxisLeft = 27,
      .timeAxisRight = 163,
      .timeArrowPointX = 159,
      .rows = {{116.4, "3"}, {94.0, "6"}, {71.0, "9"}, {48.6, "12"}, {25.3, "15"}},
      .columns = {{54, "1"}, {78, "2"}, {101, "3"}, {125, "4"}, {149, "5"}},
      .rowLabelsRight = 24,
      .columnLabelsTop = 145,
      .zeroLabelCentreX = 35,
      .verticalAxisName = {"s,м", {8, 10}},
      .timeAxisName = {"t,с", {162, 145}},
      .lines = {{{31, 139.5}, {149, 26.5}, {}}},
      .figureNumber = {"рис.23", {96, 173}},
      .fonts = {.tickLabels = 14, .axisNames = 15, .lineLabels = 16},
  };
}

// Figure 24: three bodies leaving x = 20 m at t = 0: body 1 at rest, body 2
// at +1 m/s, body 3 at -4 m/s; as page 4 frames it.
FigureLayout Figure24() {
  return {
      .size = {214, 192},
      .panel = {2, 2, 206, 167},
      .panelColour = {254, 254, 254},
      .gridColour = {34, 254, 34},
      .lineColour = {0, 0, 254},
      .origin = {33, 123.6},
      .verticalAxisTop = 7,
      .verticalAxisBottom = 126,
      .verticalArrowPointY = 10,
      .timeAxisLeft = 29,
      .timeAxisRight = 165,
      .timeArrowPointX = 161,
      .rows = {{102.7, "5"}, {82.7, "10"}, {62.0, "15"}, {41.5, "20"}, {21.0, "25"}},
      .columns = {{56, "1"}, {80, "2"}, {103, "3"}, {127, "4"}, {151, "5"}},
      .rowLabelsRight = 26,
      .columnLabelsTop = 129,
      .zeroLabelCentreX = 37,
      .verticalAxisName = {"x,м", {8, 7}},
      .timeAxisName = {"t,с", {164, 129}},
      .lines = {{{31, 42.4}, {151, 42.4}, {"1", {159, 37}}},
                {{33, 42}, {151, 20.5}, {"2", {159, 15}}},
                {{33, 42}, {152, 122}, {"3", {159, 106}}}},
      .figureNumber = {"рис.24", {95, 172}},
      .fonts = {.tickLabels = 14, .axisNames = 15, .lineLabels = 16},
  };
}

// Figure 25: body 1 at rest at x = 15 m, body 2 leaving the origin at 3 m/s;
// they meet at 5 s and 15 m. Both lines run on past 5 s into the margin.
FigureLayout Figure25() {
  return {
      .size = {209, 161},
      .panel = {1, 0, 205, 161},
      .panelColour = {255, 255, 255},
      .gridColour = {31, 255, 31},
      .lineColour = {0, 0, 255},
      .origin = {37, 134.4},
      .verticalAxisTop = 4,
      .verticalAxisBottom = 138,
      .verticalArrowPointY = 7,
      .timeAxisLeft = 32,
      .timeAxisRight = 187,
      .timeArrowPointX = 182,
      .rows = {{111.0, "5"}, {88.6, "10"}, {65.7, "15"}, {42.8, "20"}, {19.4, "25"}},
      .columns = {{63, "1"}, {90, "2"}, {116, "3"}, {143, "4"}, {170, "5"}},
      .rowLabelsRight = 30,
      .columnLabelsTop = 140,
      .zeroLabelCentreX = 41.5,
      .verticalAxisName = {"x,м", {9, 4}},
      .timeAxisName = {"t,с", {184, 140}},
      .lines = {{{37, 64.7}, {186, 64.7}, {"1", {188, 59}}}, {{37, 134}, {191, 53.5}, {"2", {185, 38}}}},
      .figureNumber = {},
      .fonts = {.tickLabels = 14, .axisNames = 17, .lineLabels = 17},
  };
}

}  // namespace

std::vector<Picture> DrawFigurePictures() {
  const QImage figure23 = DrawFigure(Figure23());
  const QImage figure24 = DrawFigure(Figure24());
  // Page 2 shows figure 23 one pixel further right, behind one more grey
  // column, and ends under the top of the figure number; page 5 shows
  // figure 24 without its first column, last two columns and last five rows.
  return {
      {QStringLiteral("figure23_page2.bmp"), CutFrame(figure23, QRect(-1, 0, 191, 178))},
      {QStringLiteral("figure23_page3.bmp"), figure23},
      {QStringLiteral("figure24_page4.bmp"), figure24},
      {QStringLiteral("figure24_page5.bmp"), CutFrame(figure24, QRect(1, 0, 211, 187))},
      {QStringLiteral("figure25.bmp"), DrawFigure(Figure25())},
  };
}

}  // namespace picgen
