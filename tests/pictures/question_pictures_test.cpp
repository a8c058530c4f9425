// The committed question pictures against the geometry the option buttons
// are laid out for: format, size, colours, where every line of lettering and
// every answer stands, and page 8's graphs pixel by pixel.
#include <gtest/gtest.h>

#include <QRect>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tests/pictures/bmp_reader.h"
#include "tests/pictures/committed_pictures.h"

namespace {

using testing_pictures::Bmp24;
using testing_pictures::Rgb;

// Every pixel of a committed picture must be exactly one of these colours; page 8 alone may also
// use the panel, grid and graph-line colours.
constexpr Rgb kBackground{221, 221, 221};
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kPanel{254, 254, 254};
constexpr Rgb kGrid{0, 254, 0};
constexpr Rgb kGraphLine{0, 0, 254};

// Side of each option button's square in pixels; a square at left 72 spans columns 72 to 88,
// because QRect's right edge is left + size − 1.
constexpr int kOptionSquareSize = 17;

// Top is the first row with ink in the line's band, and baseline is the row that ExpectBaseline
// checks for the densest ink.
struct LineGeometry {
  int top;
  int baseline;
  int lastInk;  // the ragged right end; within 6 px
};

// firstInk must match exactly, while lastInk may be off by a pixel.
struct AnswerGeometry {
  int firstInk;
  int lastInk;  // within 1 px
};

struct AnswersRowGeometry {
  int top;
  int baseline;
  std::array<AnswerGeometry, 3> answers;
};

// answersRow is empty only for page 8, and that choice both widens the allowed colours and skips
// the answer-row checks for that page.
struct PageGeometry {
  int number;
  int width;
  int height;
  int firstInkMin;  // where every question line's ink starts
  int firstInkMax;
  std::vector<LineGeometry> lines;
  std::optional<AnswersRowGeometry> answersRow;  // page 8 answers with graphs
  std::array<int, 3> squareLefts;                // the option buttons over the picture
  int squareTop;
};

// Entries are in page order, so Pages()[7] is page 8; squareLefts and squareTop are picture
// coordinates of the 17 px squares. The table is built once, on the first call.
const std::vector<PageGeometry>& Pages() {
  // One row per page reads best as a table.
  // clang-format off
  static const std::vector<PageGeometry> pages{
      {1, 550, 71, 14, 15, {{10, 20, 408}, {29, 39, 539}},
       AnswersRowGeometry{47, 57, {{{93, 121}, {189, 224}, {283, 318}}}}, {72, 168, 264}, 45},
      {2, 460, 81, 1, 4, {{5, 15, 445}, {24, 34, 431}, {42, 52, 446}},
       AnswersRowGeometry{60, 70, {{{84, 104}, {223, 250}, {317, 344}}}}, {64, 200, 296}, 53},
      {3, 496, 58, 1, 4, {{5, 15, 488}, {23, 33, 170}},
       AnswersRowGeometry{42, 52, {{{83, 113}, {182, 212}, {277, 314}}}}, {64, 160, 256}, 40},
      {4, 449, 79, 1, 4, {{5, 15, 361}, {23, 33, 442}, {41, 51, 169}},
       AnswersRowGeometry{60, 70, {{{87, 90}, {228, 233}, {370, 375}}}}, {64, 208, 344}, 56},
      {5, 482, 69, 1, 4, {{4, 14, 474}, {22, 32, 169}},
       AnswersRowGeometry{40, 50, {{{86, 116}, {181, 211}, {274, 305}}}}, {64, 160, 256}, 40},
      {6, 565, 45, 1, 4, {{5, 15, 559}},
       AnswersRowGeometry{24, 34, {{{96, 135}, {190, 234}, {332, 375}}}}, {72, 168, 312}, 24},
      {7, 452, 49, 1, 4, {{5, 15, 441}},
       AnswersRowGeometry{24, 34, {{{84, 153}, {226, 261}, {320, 358}}}}, {64, 208, 296}, 24},
      {8, 507, 224, 1, 4, {{4, 14, 340}, {22, 32, 392}, {40, 50, 242}}, std::nullopt,
       {8, 168, 328}, 80},
      {9, 562, 61, 1, 4, {{3, 13, 555}, {22, 32, 529}},
       AnswersRowGeometry{40, 50, {{{84, 115}, {180, 210}, {271, 300}}}}, {64, 152, 248}, 40},
      {10, 425, 82, 1, 4, {{4, 14, 345}, {22, 32, 299}, {41, 51, 356}},
       AnswersRowGeometry{59, 69, {{{85, 131}, {227, 273}, {369, 415}}}}, {64, 208, 352}, 56},
  };
  // clang-format on
  return pages;
}

// Pads the page number to two digits: page 1 gives question01.bmp and page 10 gives
// question10.bmp.
std::string FileName(int page) {
  return "question" + std::string(page < 10 ? "0" : "") + std::to_string(page) + ".bmp";
}

// One committed picture, its bytes kept alive beside the reader that views them.
class Picture {
 public:
  // bytes_ is declared before bmp_, so it is filled before bmp_ is built from it; copying is
  // disabled so that each Picture keeps its reader paired with its own bytes.
  explicit Picture(int page) : bytes_(testing_pictures::CommittedPicture(FileName(page))), bmp_(bytes_) {}
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  const Bmp24& bmp() const { return bmp_; }
  const std::vector<unsigned char>& bytes() const { return bytes_; }
  // Only exact black counts as ink; the grid, graph line and panel colours all count as blank.
  bool IsInk(int x, int y) const { return bmp_.at(x, y) == kInk; }

  // The box round the ink in the region (clipped to the picture); empty when
  // there is none.
  QRect InkBox(QRect region) const {
    // Clipping keeps the scan inside the picture, and a region wholly outside it becomes empty,
    // giving an empty box.
    region &= QRect(0, 0, bmp_.width(), bmp_.height());
    QRect box;
    // The box starts as a null QRect, which the first union with an inked pixel replaces.
    for (int y = region.top(); y <= region.bottom(); ++y)
      for (int x = region.left(); x <= region.right(); ++x)
        if (IsInk(x, y)) box |= QRect(x, y, 1, 1);
    return box;
  }

  // Both ends are inclusive and nothing is clipped, so callers must keep y and the columns inside
  // the picture.
  int InkInRow(int y, int fromX, int toX) const {
    int count = 0;
    for (int x = fromX; x <= toX; ++x) count += IsInk(x, y) ? 1 : 0;
    return count;
  }

 private:
  std::vector<unsigned char> bytes_;
  Bmp24 bmp_;
};

// Lettering rows: from 3 px above the top of a line's ink to 4 px below its
// baseline, which takes in its descenders and nothing of the neighbouring lines.
QRect LetteringBand(int top, int baseline, int fromX, int toX) {
  // Page 1's first line, with top 10 and baseline 20, gives rows 7 to 24.
  return QRect(QPoint(fromX, top - 3), QPoint(toX, baseline + 4));
}

// The baseline row carries the feet and serifs of every letter, so it holds
// more ink than the row above it and the descender row below it.
void ExpectBaseline(const Picture& picture, int baseline, int fromX, int toX) {
  const int onBaseline = picture.InkInRow(baseline, fromX, toX);
  EXPECT_GT(onBaseline, picture.InkInRow(baseline - 1, fromX, toX)) << "row above baseline " << baseline;
  EXPECT_GT(onBaseline, picture.InkInRow(baseline + 1, fromX, toX)) << "row below baseline " << baseline;
}

// Columns with ink in the rows, split wherever more than 8 blank columns
// part them: the answers of a row, which stand far apart.
std::vector<std::pair<int, int>> InkClusters(const Picture& picture, int fromY, int toY) {
  // Columns are scanned left to right, so the clusters come out in the order of the option
  // buttons.
  std::vector<std::pair<int, int>> clusters;
  for (int x = 0; x < picture.bmp().width(); ++x) {
    bool inked = false;
    for (int y = fromY; y <= toY && !inked; ++y) inked = picture.IsInk(x, y);
    if (!inked) continue;
    // A jump of more than 9 columns starts a new cluster: with ink last at 121 and next at 131 the
    // jump is 10 (nine blank columns), so a new answer starts, while ink at 130 would join the old
    // one.
    if (clusters.empty() || x - clusters.back().second > 9)
      clusters.emplace_back(x, x);
    else
      clusters.back().second = x;
  }
  return clusters;
}

TEST(QuestionPictures, AreUncompressed24BitBitmapsOfTheirPagesSize) {
  for (const PageGeometry& page : Pages()) {
    SCOPED_TRACE(FileName(page.number));
    const Picture picture(page.number);
    const testing_pictures::BmpHeader& header = picture.bmp().header();
    // Stored BMP rows are padded to a multiple of four bytes: width 550 gives 1650 pixel bytes,
    // rounded up to 1652, so each row carries two padding bytes.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(page.width) * 3 + 3) / 4 * 4;
    EXPECT_TRUE(header.signatureIsBM);
    EXPECT_EQ(header.width, page.width);
    EXPECT_EQ(header.height, page.height);
    // 54 is the 14-byte file header plus the 40-byte info header, so the pixels follow the headers
    // directly, with no palette between them.
    EXPECT_EQ(header.dataOffset, 54u);
    EXPECT_EQ(header.infoSize, 40u);
    EXPECT_EQ(header.planes, 1);
    EXPECT_EQ(header.bitsPerPixel, 24);
    EXPECT_EQ(header.compression, 0u);
    EXPECT_EQ(header.imageSize, rowBytes * static_cast<std::uint32_t>(page.height));
    EXPECT_EQ(header.fileSize, 54 + header.imageSize);
    // The file may hold nothing beyond the headers and the pixel data.
    EXPECT_EQ(picture.bytes().size(), header.fileSize);
    EXPECT_EQ(header.xResolution, 0);
    EXPECT_EQ(header.yResolution, 0);
    EXPECT_EQ(header.coloursUsed, 0u);
    EXPECT_EQ(header.importantColours, 0u);
    EXPECT_EQ(header.reserved1, 0);
    EXPECT_EQ(header.reserved2, 0);
    // The ASSERT stops at the first nonzero padding byte, so one bad file cannot flood the output.
    for (int row = 0; row < page.height; ++row)
      for (std::uint32_t pad = static_cast<std::uint32_t>(page.width) * 3; pad < rowBytes; ++pad)
        ASSERT_EQ(picture.bytes()[54 + row * rowBytes + pad], 0) << "padding of stored row " << row;
  }
}

TEST(QuestionPictures, HoldOnlyTheirColoursWithoutSmoothing) {
  for (const PageGeometry& page : Pages()) {
    SCOPED_TRACE(FileName(page.number));
    const Picture picture(page.number);
    std::vector<Rgb> allowed{kBackground, kInk};
    // Page 8 is recognised by having no answers row, and its graphs add the panel, grid and line
    // colours.
    if (!page.answersRow) allowed.insert(allowed.end(), {kPanel, kGrid, kGraphLine});
    for (int y = 0; y < page.height; ++y)
      for (int x = 0; x < page.width; ++x) {
        const Rgb colour = picture.bmp().at(x, y);
        // Exact membership means that any blended edge pixel left by smoothing fails here.
        ASSERT_NE(std::find(allowed.begin(), allowed.end(), colour), allowed.end())
            << "pixel (" << x << ", " << y << ") is " << int(colour.red) << "," << int(colour.green) << ","
            << int(colour.blue);
      }
  }
}

TEST(QuestionPictures, QuestionLinesStandOnTheirRowsFlushLeft) {
  for (const PageGeometry& page : Pages()) {
    const Picture picture(page.number);
    for (std::size_t index = 0; index < page.lines.size(); ++index) {
      const LineGeometry& line = page.lines[index];
      SCOPED_TRACE(FileName(page.number) + ", line " + std::to_string(index + 1));
      // The band spans the full width, so ink anywhere along the line counts, while its rows stay
      // clear of the neighbouring lines.
      const QRect ink = picture.InkBox(LetteringBand(line.top, line.baseline, 0, page.width - 1));
      ASSERT_FALSE(ink.isEmpty());
      EXPECT_EQ(ink.top(), line.top);
      EXPECT_LE(ink.bottom(), line.baseline + 3);  // descenders reach 3 px below
      EXPECT_GE(ink.left(), page.firstInkMin);
      EXPECT_LE(ink.left(), page.firstInkMax);
      // The ragged right end only has to fall within 6 px of the table's value.
      EXPECT_NEAR(ink.right(), line.lastInk, 6);
      ExpectBaseline(picture, line.baseline, 0, page.width - 1);
    }
  }
}

TEST(QuestionPictures, AnswersStartWhereTheirOptionButtonsStand) {
  for (const PageGeometry& page : Pages()) {
    // Page 8's answers are graphs, and the Page8Graphs tests check them instead.
    if (!page.answersRow) continue;
    SCOPED_TRACE(FileName(page.number));
    const Picture picture(page.number);
    const AnswersRowGeometry& row = *page.answersRow;
    const QRect band = LetteringBand(row.top, row.baseline, 0, page.width - 1);
    EXPECT_EQ(picture.InkBox(band).top(), row.top);
    ExpectBaseline(picture, row.baseline, 0, page.width - 1);

    // A stray mark adds a cluster and two answers run together lose one, so either case fails the
    // count of three and stops this page.
    const auto answers = InkClusters(picture, band.top(), band.bottom());
    ASSERT_EQ(answers.size(), 3u);
    for (std::size_t option = 0; option < 3; ++option) {
      SCOPED_TRACE("Option" + std::to_string(option + 1));
      EXPECT_EQ(answers[option].first, row.answers[option].firstInk);
      EXPECT_NEAR(answers[option].second, row.answers[option].lastInk, 1);
    }
  }
}

TEST(QuestionPictures, OptionSquaresCoverNoInkAndStandLeftOfTheirAnswers) {
  for (const PageGeometry& page : Pages()) {
    SCOPED_TRACE(FileName(page.number));
    const Picture picture(page.number);
    for (std::size_t option = 0; option < 3; ++option) {
      SCOPED_TRACE("Option" + std::to_string(option + 1));
      // For page 1, option 1, left 72 and top 45 give columns 72 to 88 and rows 45 to 61; 88 is
      // below the first ink at 93, and 45 lies between 40 and 47.
      const QRect square(page.squareLefts[option], page.squareTop, kOptionSquareSize, kOptionSquareSize);
      EXPECT_TRUE(picture.InkBox(square).isEmpty());
      if (page.answersRow) {
        const AnswersRowGeometry& row = *page.answersRow;
        EXPECT_LT(square.right(), row.answers[option].firstInk);
        EXPECT_LE(square.top(), row.top);
        // The square may start at most 7 px above the top of the answer row's ink, and never below
        // it.
        EXPECT_GE(square.top(), row.top - 7);
      }
    }
  }
}

// Page 8: three graphs of one construction, origins 158 px apart.
struct GraphGeometry {
  // name only labels the trace output.
  const char* name;
  int originX;
  int timeAxisFromX;
  int timeAxisToX;
  int letterFirstInk;
};

// The ends of each time axis are given per graph because they are not the same offset from every
// origin.
constexpr std::array<GraphGeometry, 3> kGraphs{{
    {"А", 56, 52, 164, 9},
    {"Б", 214, 212, 323, 168},
    {"В", 372, 369, 481, 326},
}};
// All three time axes share this row.
constexpr int kTimeAxisRow = 172;
// These are offsets of 19 px per second, so for graph А the first second line stands at column 75.
constexpr std::array<int, 5> kSecondColumns{19, 38, 57, 76, 95};  // from the origin
// The metre lines from 1 m upward: index 3 (row 97) is the 4 m line and index 4 (row 78) the 5 m
// line at the top.
constexpr std::array<int, 5> kMetreRows{153, 134, 115, 97, 78};

struct KeyPixel {
  int x;
  int y;
  Rgb colour;
  // what names the pixel in the failure message.
  const char* what;
};

// Pixels that fix each graph's construction, with the pixel just beyond each
// end to show where a line stops.
std::vector<KeyPixel> ConstructionPixels(const GraphGeometry& graph) {
  // Every position below is relative to o, so one list serves all three graphs.
  const int o = graph.originX;
  // The vertical axis runs from row 62 down to 175, three rows past the time axis, and its
  // arrowhead widens by a pixel on each side per row.
  std::vector<KeyPixel> pixels{
      {o, kTimeAxisRow, kInk, "origin"},
      {o, 62, kInk, "vertical axis tip"},
      {o, 61, kPanel, "above the vertical axis tip"},
      {o, 175, kInk, "vertical axis foot"},
      {o, 176, kPanel, "below the vertical axis foot"},
      {o - 1, 66, kInk, "vertical arrowhead"},
      {o + 1, 66, kInk, "vertical arrowhead"},
      {o - 2, 67, kInk, "vertical arrowhead"},
      {o + 2, 67, kInk, "vertical arrowhead"},
      {graph.timeAxisFromX, kTimeAxisRow, kInk, "time axis start"},
      {graph.timeAxisFromX - 1, kTimeAxisRow, kPanel, "before the time axis"},
      {graph.timeAxisToX, kTimeAxisRow, kInk, "time axis tip"},
      {graph.timeAxisToX + 1, kTimeAxisRow, kPanel, "beyond the time axis tip"},
      {o + 104, 170, kInk, "time arrowhead"},
      {o + 105, 171, kInk, "time arrowhead"},
      {o + 105, 173, kInk, "time arrowhead"},
      {o + 104, 174, kInk, "time arrowhead"},
  };
  // For each second, a grid line runs from row 78 to 167, then an ink tick from 168 to 175 crosses
  // the time axis at 172.
  for (const int column : kSecondColumns) {
    pixels.push_back({o + column, 78, kGrid, "second line top"});
    pixels.push_back({o + column, 77, kPanel, "above a second line"});
    pixels.push_back({o + column, 167, kGrid, "second line foot"});
    pixels.push_back({o + column, 168, kInk, "second tick top"});
    pixels.push_back({o + column, 175, kInk, "second tick foot"});
    pixels.push_back({o + column, 176, kPanel, "below a second tick"});
  }
  // Every graph line starts on the 4 m row and covers part of it.
  for (const int row : {153, 134, 115, 78}) {
    // Row 97, the 4 m line, is left out of this list because the graph lines cover part of it;
    // each listed row has an 8 px ink tick from o−4 to o+3, then a grid line out to o+95.
    pixels.push_back({o - 4, row, kInk, "metre tick start"});
    pixels.push_back({o - 5, row, kPanel, "before a metre tick"});
    pixels.push_back({o + 3, row, kInk, "metre tick end"});
    pixels.push_back({o + 4, row, kGrid, "metre line start"});
    pixels.push_back({o + 95, row, kGrid, "metre line end"});
    pixels.push_back({o + 96, row, kPanel, "beyond a metre line"});
  }
  return pixels;
}

TEST(Page8Graphs, FollowOneConstructionFromTheirOrigins) {
  // One decoded picture serves all three graphs.
  const Picture picture(8);
  for (const GraphGeometry& graph : kGraphs) {
    SCOPED_TRACE(std::string("graph ") + graph.name);
    for (const KeyPixel& pixel : ConstructionPixels(graph))
      EXPECT_EQ(picture.bmp().at(pixel.x, pixel.y), pixel.colour)
          << pixel.what << " at (" << pixel.x << ", " << pixel.y << ")";
  }
}

TEST(Page8Graphs, PanelFillsEverythingBelowTheQuestionButTheEdges) {
  const Picture picture(8);
  // The panel spans columns 1 to 498 and rows 55 to 223; column 0, column 499, row 54 and the last
  // column, 506, of the 507 px wide picture keep the background.
  const std::vector<KeyPixel> corners{
      {1, 55, kPanel, "top left"},           {498, 55, kPanel, "top right"},
      {1, 223, kPanel, "bottom left"},       {498, 223, kPanel, "bottom right"},
      {0, 55, kBackground, "column 0"},      {499, 55, kBackground, "column 499"},
      {506, 223, kBackground, "right edge"}, {1, 54, kBackground, "row 54"},
  };
  for (const KeyPixel& pixel : corners)
    EXPECT_EQ(picture.bmp().at(pixel.x, pixel.y), pixel.colour) << pixel.what;
}

TEST(Page8Graphs, LinesRunFromFourMetresAndStopAboveTheTimeAxis) {
  const Picture picture(8);
  const std::vector<KeyPixel> ends{
      {56, 97, kGraphLine, "А starts at 4 m"},      {131, 171, kGraphLine, "А ends above 4 s"},
      {132, 172, kInk, "А's end on the time axis"}, {214, 96, kGraphLine, "Б starts at 4 m"},
      {214, 97, kGraphLine, "Б starts at 4 m"},     {309, 96, kGraphLine, "Б ends at 5 s"},
      {309, 97, kGraphLine, "Б ends at 5 s"},       {310, 97, kPanel, "beyond Б's end"},
      {213, 95, kPanel, "Б is 2 px thick"},         {250, 98, kPanel, "Б is 2 px thick"},
      {372, 97, kGraphLine, "В starts at 4 m"},     {410, 171, kGraphLine, "В ends above 2 s"},
      {410, 172, kInk, "В's end on the time axis"},
  };
  for (const KeyPixel& pixel : ends)
    EXPECT_EQ(picture.bmp().at(pixel.x, pixel.y), pixel.colour) << pixel.what;
  // No graph line may reach the time axis row itself, and the ASSERT stops at the first pixel that
  // does.
  for (int x = 0; x < picture.bmp().width(); ++x)
    ASSERT_NE(picture.bmp().at(x, kTimeAxisRow), kGraphLine) << "time axis row at x " << x;
}

TEST(Page8Graphs, LetteringStandsWhereTheLayoutExpects) {
  const Picture picture(8);
  for (const GraphGeometry& graph : kGraphs) {
    SCOPED_TRACE(std::string("graph ") + graph.name);
    const int o = graph.originX;
    // The bold letter with its full stop, above its option button.
    const QRect letter = picture.InkBox(QRect(QPoint(o - 50, 58), QPoint(o - 30, 74)));
    EXPECT_EQ(letter.left(), graph.letterFirstInk);
    EXPECT_NEAR(letter.right(), o - 33, 1);
    EXPECT_EQ(letter.top(), 60);
    EXPECT_EQ(letter.bottom(), 70);
    // The metre digits end 6 px left of the axis, centred a pixel below their line.
    for (const int row : kMetreRows) {
      // The region stops at o−5, one column short of the metre tick at o−4, so only digit ink is
      // found.
      const QRect digit = picture.InkBox(QRect(QPoint(o - 15, row - 6), QPoint(o - 5, row + 7)));
      EXPECT_EQ(digit.right(), o - 6) << "metre line " << row;
      EXPECT_EQ(digit.top(), row - 3) << "metre line " << row;
      // A height of 9 means the digit occupies rows row−3 to row+5.
      EXPECT_EQ(digit.height(), 9) << "metre line " << row;
    }
    const QRect zero = picture.InkBox(QRect(QPoint(o - 3, 177), QPoint(o + 10, 190)));
    EXPECT_EQ(zero.left(), o + 2);
    EXPECT_EQ(zero.right(), o + 6);
    EXPECT_EQ(zero.top(), 178);
    // The axis names: x, м by the vertical arrow; t,с under the time arrow.
    const QRect coordinateName = picture.InkBox(QRect(QPoint(o - 30, 60), QPoint(o - 3, 74)));
    EXPECT_EQ(coordinateName.left(), o - 27);
    EXPECT_EQ(coordinateName.right(), o - 5);
    EXPECT_NEAR(coordinateName.top(), 63, 1);  // the face's x-height is 7 to 8 px
    const QRect timeName = picture.InkBox(QRect(QPoint(o + 107, 177), QPoint(o + 125, 192)));
    EXPECT_EQ(timeName.left(), o + 108);
    EXPECT_EQ(timeName.right(), o + 121);
    EXPECT_EQ(timeName.top(), 178);
  }
  // The caption under all three graphs is checked once for the picture.
  const QRect caption = picture.InkBox(QRect(QPoint(200, 192), QPoint(340, 215)));
  EXPECT_EQ(caption.left(), 249);
  EXPECT_NEAR(caption.right(), 291, 1);
  EXPECT_EQ(caption.top(), 198);
  ExpectBaseline(picture, 208, 249, 291);
}

TEST(Page8Graphs, OptionSquaresStandUnderTheirGraphsLetters) {
  const Picture picture(8);
  // Index 7 is page 8 only because Pages() lists the pages in order.
  const PageGeometry& page = Pages()[7];
  for (std::size_t option = 0; option < 3; ++option) {
    const GraphGeometry& graph = kGraphs[option];
    SCOPED_TRACE(std::string("graph ") + graph.name);
    const QRect letter =
        picture.InkBox(QRect(QPoint(graph.originX - 50, 58), QPoint(graph.originX - 30, 74)));
    const QRect square(page.squareLefts[option], page.squareTop, kOptionSquareSize, kOptionSquareSize);
    // With squareTop 80 and the letter ending on row 70, the square starts below the letter, and
    // the two column checks make the square overlap the letter horizontally.
    EXPECT_GT(square.top(), letter.bottom());
    EXPECT_LE(square.left(), letter.right());
    EXPECT_GE(square.right(), letter.left());
    // Level with the top grid cell, between the lines of 5 m and 4 m.
    EXPECT_GT(square.top(), kMetreRows[4]);
    EXPECT_LT(square.bottom(), kMetreRows[3]);
  }
}

}  // namespace
