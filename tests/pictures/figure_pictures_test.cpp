// The committed figure bitmaps of pages 2 to 7: their file format, how the
// two frames of figures 23 and 24 relate, the grey surround and the panel,
// the figure numbers, and where the axes, grid and lines of motion stand.
// Positions are bitmap pixels, y from the top; a fractional value is the
// centre line of an anti-aliased line, and a drawn element counts as in
// place when it shows within one pixel of its position.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/pictures/bmp_reader.h"
#include "tests/pictures/committed_pictures.h"

namespace {

using testing_pictures::Bmp24;
using testing_pictures::Rgb;

constexpr Rgb kGrey{221, 221, 221};
constexpr Rgb kBlack{0, 0, 0};

// A committed bitmap with the bytes that its reader looks into.
class Figure {
 public:
  explicit Figure(const std::string& fileName)
      : bytes_(testing_pictures::CommittedPicture(fileName)), bmp_(bytes_) {}
  Figure(const Figure&) = delete;
  Figure& operator=(const Figure&) = delete;

  const std::vector<unsigned char>& bytes() const { return bytes_; }
  const Bmp24& bmp() const { return bmp_; }
  Rgb at(int x, int y) const { return bmp_.at(x, y); }

 private:
  std::vector<unsigned char> bytes_;
  Bmp24 bmp_;
};

struct Box {
  int left, right, top, bottom;  // inclusive
  bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

struct Point {
  double x, y;
};

using Ink = std::function<bool(Rgb)>;

int Brightest(Rgb c) { return std::max({c.red, c.green, c.blue}); }
int Spread(Rgb c) { return Brightest(c) - std::min({c.red, c.green, c.blue}); }

// The near-black of the axes and tick marks, or a grey shade of it where it
// is smoothed against the white panel.
bool IsAxisInk(Rgb c) { return Brightest(c) < 170 && Spread(c) < 30; }
bool IsGridGreen(Rgb c) { return c.green - std::max(c.red, c.blue) > 80; }
bool IsLineBlue(Rgb c) { return c.blue - std::max(c.red, c.green) > 100; }
bool IsTingedBlue(Rgb c) { return c.blue - std::max(c.red, c.green) > 40; }

// True when the pixel nearest the point, or one of its eight neighbours,
// shows the ink.
bool InkWithinAPixel(const Figure& figure, Point point, const Ink& ink) {
  const int cx = static_cast<int>(std::lround(point.x));
  const int cy = static_cast<int>(std::lround(point.y));
  for (int y = cy - 1; y <= cy + 1; ++y)
    for (int x = cx - 1; x <= cx + 1; ++x)
      if (x >= 0 && y >= 0 && x < figure.bmp().width() && y < figure.bmp().height() && ink(figure.at(x, y)))
        return true;
  return false;
}

// The smallest box round the pixels inside the search box that show the ink.
std::optional<Box> InkBox(const Figure& figure, Box search, const Ink& ink) {
  std::optional<Box> found;
  for (int y = search.top; y <= search.bottom; ++y)
    for (int x = search.left; x <= search.right; ++x) {
      if (!ink(figure.at(x, y))) continue;
      if (!found) found = Box{x, x, y, y};
      found = Box{std::min(found->left, x), std::max(found->right, x), std::min(found->top, y),
                  std::max(found->bottom, y)};
    }
  return found;
}

std::string Describe(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

TEST(FigurePictures, FilesHaveTheHeadersAndSizesOfTheStorageTable) {
  struct Row {
    const char* file;
    int width, height;
    std::uint32_t rowBytes, dataBytes, fileBytes;
  };
  const Row rows[] = {
      {"figure23_page2.bmp", 191, 178, 576, 102'528, 102'582},
      {"figure23_page3.bmp", 190, 191, 572, 109'252, 109'306},
      {"figure24_page4.bmp", 214, 192, 644, 123'648, 123'702},
      {"figure24_page5.bmp", 211, 187, 636, 118'932, 118'986},
      {"figure25.bmp", 209, 161, 628, 101'108, 101'162},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    const Figure figure(row.file);
    const auto& header = figure.bmp().header();
    EXPECT_TRUE(header.signatureIsBM);
    EXPECT_EQ(figure.bytes().size(), row.fileBytes);
    EXPECT_EQ(header.fileSize, row.fileBytes);
    EXPECT_EQ(header.reserved1, 0);
    EXPECT_EQ(header.reserved2, 0);
    EXPECT_EQ(header.dataOffset, 54u);
    EXPECT_EQ(header.infoSize, 40u);
    EXPECT_EQ(header.width, row.width);
    EXPECT_EQ(header.height, row.height);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bitsPerPixel, 24);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.imageSize, row.dataBytes);
    EXPECT_EQ(header.xResolution, 0);
    EXPECT_EQ(header.yResolution, 0);
    EXPECT_EQ(header.coloursUsed, 0u);
    EXPECT_EQ(figure.bmp().rowBytes(), row.rowBytes);
    // Every stored row ends in zero padding up to its multiple of four.
    bool paddingIsZero = true;
    for (int stored = 0; stored < row.height; ++stored)
      for (std::uint32_t at = static_cast<std::uint32_t>(row.width) * 3; at < row.rowBytes; ++at)
        paddingIsZero &= figure.bytes()[54 + stored * row.rowBytes + at] == 0;
    EXPECT_TRUE(paddingIsZero);
  }
}

// Page 2 shows page 3's drawing of figure 23 one pixel further right, behind
// a grey column of its own, and stops after row 177.
TEST(FigurePictures, Page2IsPage3MovedRightBehindAGreyColumn) {
  const Figure page2("figure23_page2.bmp");
  const Figure page3("figure23_page3.bmp");
  int mismatches = 0;
  for (int y = 0; y < page2.bmp().height(); ++y) {
    mismatches += page2.at(0, y) != kGrey;
    for (int x = 1; x < page2.bmp().width(); ++x) mismatches += page2.at(x, y) != page3.at(x - 1, y);
  }
  EXPECT_EQ(mismatches, 0);
}

// Page 5 is page 4 without its first column, its last two columns and its
// last five rows, and what it leaves out is only grey.
TEST(FigurePictures, Page5IsPage4WithoutItsOuterGrey) {
  const Figure page4("figure24_page4.bmp");
  const Figure page5("figure24_page5.bmp");
  int mismatches = 0;
  for (int y = 0; y < page5.bmp().height(); ++y)
    for (int x = 0; x < page5.bmp().width(); ++x) mismatches += page5.at(x, y) != page4.at(x + 1, y);
  EXPECT_EQ(mismatches, 0);

  int colouredLeftOut = 0;
  for (int y = 0; y < page4.bmp().height(); ++y)
    for (int x = 0; x < page4.bmp().width(); ++x) {
      const bool keptOnPage5 = x >= 1 && x <= page5.bmp().width() && y < page5.bmp().height();
      if (!keptOnPage5) colouredLeftOut += page4.at(x, y) != kGrey;
    }
  EXPECT_EQ(colouredLeftOut, 0);
}

struct Framing {
  const char* file;
  Box panel;
  Rgb panelColour;
  std::optional<Box> figureNumber;  // the part of it in the bitmap
};

const Framing kFramings[] = {
    {"figure23_page2.bmp", {3, 184, 3, 169}, {254, 254, 254}, Box{97, 139, 173, 177}},
    {"figure23_page3.bmp", {2, 183, 3, 169}, {254, 254, 254}, Box{96, 138, 173, 186}},
    {"figure24_page4.bmp", {2, 207, 2, 168}, {254, 254, 254}, Box{95, 137, 172, 185}},
    {"figure24_page5.bmp", {1, 206, 2, 168}, {254, 254, 254}, Box{94, 136, 172, 185}},
    {"figure25.bmp", {1, 205, 0, 160}, {255, 255, 255}, std::nullopt},
};

// Outside the panel there is nothing but grey, bar the figure number; the
// panel reaches its edges in its own colour, with no frame line round it.
TEST(FigurePictures, GreySurroundFramesThePanel) {
  for (const Framing& framing : kFramings) {
    SCOPED_TRACE(framing.file);
    const Figure figure(framing.file);
    const Box& panel = framing.panel;
    int strayInStrips = 0;
    int strayOnPanelEdge = 0;
    for (int y = 0; y < figure.bmp().height(); ++y)
      for (int x = 0; x < figure.bmp().width(); ++x) {
        const Rgb pixel = figure.at(x, y);
        if (panel.contains(x, y)) {
          const bool onEdge = x == panel.left || x == panel.right || y == panel.top || y == panel.bottom;
          strayOnPanelEdge += onEdge && pixel != framing.panelColour;
        } else if (!framing.figureNumber || !framing.figureNumber->contains(x, y)) {
          strayInStrips += pixel != kGrey;
        }
      }
    EXPECT_EQ(strayInStrips, 0);
    EXPECT_EQ(strayOnPanelEdge, 0);
  }
}

// The figure number is lettered in solid black without smoothing and fills
// its box; on page 2 only its top five rows are left in the bitmap.
TEST(FigurePictures, FigureNumberIsSolidBlackInItsBox) {
  for (const Framing& framing : kFramings) {
    if (!framing.figureNumber) continue;
    SCOPED_TRACE(framing.file);
    const Figure figure(framing.file);
    const Box& box = *framing.figureNumber;
    int smoothed = 0;
    for (int y = box.top; y <= box.bottom; ++y)
      for (int x = box.left; x <= box.right; ++x)
        smoothed += figure.at(x, y) != kGrey && figure.at(x, y) != kBlack;
    EXPECT_EQ(smoothed, 0);

    const Box bottomStrip{0, figure.bmp().width() - 1, framing.panel.bottom + 1, figure.bmp().height() - 1};
    const auto ink = InkBox(figure, bottomStrip, [](Rgb c) { return c == kBlack; });
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->left, box.left, 1);
    EXPECT_NEAR(ink->right, box.right, 1);
    EXPECT_NEAR(ink->top, box.top, 1);
    EXPECT_NEAR(ink->bottom, box.bottom, 1);
  }
}

// Where the axes, the tick marks, the grid and the tick labels of each
// figure lie. Rows run from the lowest labelled value up, columns from 1 s to
// 5 s; the time 0 is the origin's only label.
struct Plot {
  const char* file;
  Point origin;
  double verticalAxisTop, verticalArrowPointY;
  double timeAxisLeft, timeAxisRight, timeArrowPointX;
  double rows[5];
  int columns[5];
  int valueLabelsRight, timeLabelsTop;
  double zeroLabelCentreX;
  Rgb gridColour;
  Rgb lineColour;
  Point lineCore;  // a pixel that a line of motion covers whole
};

const Plot kPlots[] = {
    {
        .file = "figure23_page3.bmp",
        .origin = {31, 139.6},
        .verticalAxisTop = 10,
        .verticalArrowPointY = 13,
        .timeAxisLeft = 27,
        .timeAxisRight = 163,
        .timeArrowPointX = 159,
        .rows = {116.4, 94.0, 71.0, 48.6, 25.3},
        .columns = {54, 78, 101, 125, 149},
        .valueLabelsRight = 24,
        .timeLabelsTop = 145,
        .zeroLabelCentreX = 35,
        .gridColour = {34, 254, 34},
        .lineColour = {0, 0, 254},
        .lineCore = {90, 83},
    },
    {
        .file = "figure24_page4.bmp",
        .origin = {33, 123.6},
        .verticalAxisTop = 7,
        .verticalArrowPointY = 10,
        .timeAxisLeft = 29,
        .timeAxisRight = 165,
        .timeArrowPointX = 161,
        .rows = {102.7, 82.7, 62.0, 41.5, 21.0},
        .columns = {56, 80, 103, 127, 151},
        .valueLabelsRight = 26,
        .timeLabelsTop = 129,
        .zeroLabelCentreX = 37,
        .gridColour = {34, 254, 34},
        .lineColour = {0, 0, 254},
        .lineCore = {90, 42},
    },
    {
        .file = "figure25.bmp",
        .origin = {37, 134.4},
        .verticalAxisTop = 4,
        .verticalArrowPointY = 7,
        .timeAxisLeft = 32,
        .timeAxisRight = 187,
        .timeArrowPointX = 182,
        .rows = {111.0, 88.6, 65.7, 42.8, 19.4},
        .columns = {63, 90, 116, 143, 170},
        .valueLabelsRight = 30,
        .timeLabelsTop = 140,
        .zeroLabelCentreX = 41.5,
        .gridColour = {31, 255, 31},
        .lineColour = {0, 0, 255},
        .lineCore = {100, 65},
    },
};

// Halfway between the two lowest grid rows, clear of ticks, labels and lines.
int BetweenTheLowestRows(const Plot& plot) {
  return static_cast<int>(std::lround((plot.rows[0] + plot.rows[1]) / 2));
}

TEST(FigurePictures, AxesGridAndLinesHaveTheirCoreColours) {
  for (const Plot& plot : kPlots) {
    SCOPED_TRACE(plot.file);
    const Figure figure(plot.file);
    const int y = BetweenTheLowestRows(plot);
    EXPECT_EQ(figure.at(static_cast<int>(plot.origin.x), y), (Rgb{34, 34, 34}));
    for (const int column : plot.columns)
      EXPECT_EQ(figure.at(column, y), plot.gridColour) << "column " << column;
    EXPECT_EQ(figure.at(static_cast<int>(plot.lineCore.x), static_cast<int>(plot.lineCore.y)),
              plot.lineColour);
  }
}

TEST(FigurePictures, AxesEndInOpenArrowheads) {
  for (const Plot& plot : kPlots) {
    SCOPED_TRACE(plot.file);
    const Figure figure(plot.file);
    const double axisX = plot.origin.x;
    const double axisY = plot.origin.y;
    const Point onAxes[] = {plot.origin,
                            {axisX, plot.verticalAxisTop},
                            {plot.timeAxisLeft, axisY},
                            {plot.timeAxisRight, axisY},
                            // the barbs, two pixels back from each point
                            {axisX - 2, plot.verticalArrowPointY + 2},
                            {axisX + 2, plot.verticalArrowPointY + 2},
                            {plot.timeArrowPointX - 2, axisY - 2},
                            {plot.timeArrowPointX - 2, axisY + 2}};
    for (const Point& point : onAxes)
      EXPECT_TRUE(InkWithinAPixel(figure, point, IsAxisInk)) << Describe(point);
    const Point pastTheArrows[] = {{axisX, plot.verticalAxisTop - 3}, {plot.timeAxisRight + 3, axisY}};
    for (const Point& point : pastTheArrows)
      EXPECT_FALSE(InkWithinAPixel(figure, point, IsAxisInk)) << Describe(point);
  }
}

TEST(FigurePictures, TicksAndGridMarkEveryLabelledValue) {
  // A line of motion may lie over a grid row.
  const auto gridOrLine = [](Rgb c) { return IsGridGreen(c) || IsLineBlue(c); };
  for (const Plot& plot : kPlots) {
    SCOPED_TRACE(plot.file);
    const Figure figure(plot.file);
    const double firstCellX = (plot.origin.x + plot.columns[0]) / 2;
    for (const double row : plot.rows) {
      EXPECT_TRUE(InkWithinAPixel(figure, {plot.origin.x - 4, row}, IsAxisInk)) << "tick at " << row;
      EXPECT_TRUE(InkWithinAPixel(figure, {firstCellX, row}, gridOrLine)) << "grid row " << row;
      EXPECT_FALSE(InkWithinAPixel(figure, {plot.columns[4] + 3.0, row}, IsGridGreen)) << "past row " << row;
    }
    for (const int column : plot.columns) {
      const double x = column;
      EXPECT_TRUE(InkWithinAPixel(figure, {x, plot.origin.y + 4}, IsAxisInk)) << "tick at " << column;
      EXPECT_TRUE(InkWithinAPixel(figure, {x, plot.rows[4]}, gridOrLine)) << "top of column " << column;
      EXPECT_FALSE(InkWithinAPixel(figure, {x, plot.rows[4] - 3}, IsGridGreen)) << "above column " << column;
    }
  }
}

// Value labels stand right-aligned left of the ticks, centred about a pixel
// below their rows; time labels hang under the axis, centred about a pixel
// right of their columns.
TEST(FigurePictures, TickLabelsLineUpAlongTheAxes) {
  const auto digitInk = [](Rgb c) { return Brightest(c) < 128; };
  for (const Plot& plot : kPlots) {
    SCOPED_TRACE(plot.file);
    const Figure figure(plot.file);
    for (const double row : plot.rows) {
      const int centre = static_cast<int>(std::lround(row + 1));
      const auto ink = InkBox(figure, {1, plot.valueLabelsRight + 2, centre - 6, centre + 6}, digitInk);
      ASSERT_TRUE(ink.has_value()) << "value at row " << row;
      EXPECT_NEAR(ink->right, plot.valueLabelsRight, 1) << "value at row " << row;
      EXPECT_NEAR((ink->top + ink->bottom) / 2.0, row + 1, 1) << "value at row " << row;
    }
    std::vector<double> centres{plot.zeroLabelCentreX};
    for (const int column : plot.columns) centres.push_back(column + 1);
    for (const double centreX : centres) {
      const int x = static_cast<int>(std::lround(centreX));
      const auto ink =
          InkBox(figure, {x - 6, x + 6, plot.timeLabelsTop - 1, plot.timeLabelsTop + 12}, digitInk);
      ASSERT_TRUE(ink.has_value()) << "time at " << centreX;
      EXPECT_NEAR(ink->top, plot.timeLabelsTop, 1) << "time at " << centreX;
      EXPECT_NEAR((ink->left + ink->right) / 2.0, centreX, 1) << "time at " << centreX;
    }
  }
}

struct LineOfMotion {
  const char* file;
  const char* what;
  Point from, to;
};

const LineOfMotion kLines[] = {
    {"figure23_page3.bmp", "s = 3t", {31, 139.5}, {149, 26.5}},
    {"figure24_page4.bmp", "line 1, at rest", {31, 42.4}, {151, 42.4}},
    {"figure24_page4.bmp", "line 2, rising", {33, 42}, {151, 20.5}},
    {"figure24_page4.bmp", "line 3, falling", {33, 42}, {152, 122}},
    {"figure25.bmp", "line 1, at rest", {37, 64.7}, {186, 64.7}},
    {"figure25.bmp", "line 2, x = 3t", {37, 134}, {191, 53.5}},
};

TEST(FigurePictures, LinesOfMotionRunBetweenTheirEnds) {
  for (const LineOfMotion& line : kLines) {
    SCOPED_TRACE(std::string(line.file) + ": " + line.what);
    const Figure figure(line.file);
    for (const double along : {0.0, 0.25, 0.5, 0.75, 1.0}) {
      const Point point{line.from.x + along * (line.to.x - line.from.x),
                        line.from.y + along * (line.to.y - line.from.y)};
      EXPECT_TRUE(InkWithinAPixel(figure, point, IsLineBlue)) << Describe(point);
    }
    const double length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
    const Point pastTheEnd{line.to.x + 3 * (line.to.x - line.from.x) / length,
                           line.to.y + 3 * (line.to.y - line.from.y) / length};
    EXPECT_FALSE(InkWithinAPixel(figure, pastTheEnd, IsTingedBlue)) << Describe(pastTheEnd);
  }
}

// The grid crossings that each page's answer is read from lie on the lines.
TEST(FigurePictures, AnswersCanBeReadOffTheGrid) {
  struct Crossing {
    const char* file;
    const char* what;
    Point point;
  };
  const Crossing crossings[] = {
      {"figure23_page3.bmp", "1 s, 3 m", {54, 116.4}},
      {"figure23_page3.bmp", "2 s, 6 m", {78, 94.0}},
      {"figure23_page3.bmp", "3 s, 9 m", {101, 71.0}},
      {"figure23_page3.bmp", "4 s, 12 m", {125, 48.6}},
      {"figure24_page4.bmp", "body 1 at 20 m at 3 s", {103, 41.5}},
      {"figure24_page4.bmp", "body 1 at 20 m at 5 s", {151, 41.5}},
      {"figure24_page4.bmp", "body 2 at 25 m at 5 s", {151, 21.0}},
      {"figure25.bmp", "body 2 at 3 m at 1 s", {63, 120.4}},
      {"figure25.bmp", "the bodies meet at 5 s and 15 m", {170, 65}},
  };
  for (const Crossing& crossing : crossings) {
    const Figure figure(crossing.file);
    EXPECT_TRUE(InkWithinAPixel(figure, crossing.point, IsLineBlue))
        << crossing.file << ": " << crossing.what;
  }
}

// Labels and names stand with the top-left corner of their ink on that of
// their boxes; the glyphs' own widths are the face's.
TEST(FigurePictures, AxisNamesAndLineLabelsStandInTheirBoxes) {
  struct Label {
    const char* file;
    const char* what;
    Box box;
  };
  const Label labels[] = {
      {"figure23_page3.bmp", "s,м", {8, 26, 10, 19}},    {"figure23_page3.bmp", "t,с", {162, 175, 145, 156}},
      {"figure24_page4.bmp", "x,м", {8, 28, 7, 15}},     {"figure24_page4.bmp", "t,с", {164, 177, 129, 138}},
      {"figure24_page4.bmp", "2", {159, 164, 15, 25}},   {"figure24_page4.bmp", "1", {159, 162, 37, 47}},
      {"figure24_page4.bmp", "3", {159, 164, 106, 116}}, {"figure25.bmp", "x,м", {9, 32, 4, 13}},
      {"figure25.bmp", "t,с", {184, 200, 140, 151}},     {"figure25.bmp", "2", {185, 192, 38, 49}},
      {"figure25.bmp", "1", {188, 192, 59, 70}},
  };
  // Smoothed black lettering, down to its faintest grey edges.
  const auto lettering = [](Rgb c) { return Brightest(c) < 200 && Spread(c) < 40; };
  for (const Label& label : labels) {
    SCOPED_TRACE(std::string(label.file) + ": " + label.what);
    const Figure figure(label.file);
    const Box& box = label.box;
    const auto ink = InkBox(figure, {box.left - 1, box.right + 1, box.top - 1, box.bottom + 1}, lettering);
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->left, box.left, 1);
    EXPECT_NEAR(ink->top, box.top, 1);
  }
}

}  // namespace
