// Every window as built from its layout, read back from the real widgets:
// sizes and places in pixels at 96 dpi, stacking and tab order, fonts, and
// the pictures as the boxes show them.
#include <optional>

#include "assets/pictures.h"
#include "forms/learner.h"
#include "forms/probe.h"
#include "tests/pictures/bmp_reader.h"
#include "tests/quiz/quiz_fixture.h"

namespace quiz_tests {
namespace {

using forms::probe::PixelRect;

// Checks each quiz window against its drawn layout by reading the live widgets back through the
// probe layer: client size, control rectangles in 96-dpi pixels, stacking and tab order, fonts and
// colours, and the pixels the picture boxes show. kPages holds the numbers that differ per
// question page, and picture2 is empty on pages with no second picture box. The test supplies the
// sizes shared by all pages: 17x17 options, an 81x33 Command1 and a 49x33 Label2. Each test walks
// the pages in order and answers every page right before moving on, as a learner would.
// ExpectTabCycle and ExpectBoxShows are the shared checks.
struct PageGeometry {
  int clientWidth, clientHeight;
  PixelRect picture1;
  std::optional<PixelRect> picture2;
  int optionsTop;
  int optionLefts[3];
  int commandLeft, commandTop;
  int labelLeft, labelTop;
};

// In pixels, as the windows are drawn for a 96-dpi screen.
const PageGeometry kPages[10] = {
    {619, 145, {8, 8, 601, 97}, std::nullopt, 53, {80, 176, 272}, 280, 112, 224, 104},
    {544, 302, {0, 0, 545, 97}, PixelRect{8, 104, 201, 177}, 53, {64, 200, 296}, 232, 104, 320, 104},
    {508, 347, {8, 8, 496, 113}, PixelRect{8, 136, 193, 193}, 48, {72, 168, 264}, 208, 128, 296, 128},
    {555, 355, {8, 8, 449, 113}, PixelRect{8, 128, 201, 193}, 64, {72, 216, 352}, 200, 128, 288, 128},
    {524, 322, {8, 8, 482, 145}, PixelRect{0, 144, 201, 153}, 48, {72, 168, 264}, 232, 160, 312, 160},
    {573, 310, {8, 8, 565, 113}, PixelRect{0, 136, 217, 169}, 32, {80, 176, 320}, 216, 128, 312, 128},
    {558, 332, {8, 8, 553, 113}, PixelRect{8, 128, 217, 169}, 32, {72, 216, 304}, 240, 128, 328, 128},
    {515, 361, {8, 8, 507, 313}, std::nullopt, 88, {16, 176, 336}, 199, 328, 151, 328},
    {570, 162, {8, 8, 562, 113}, std::nullopt, 48, {72, 160, 256}, 214, 128, 166, 128},
    {445, 265, {8, 8, 433, 217}, std::nullopt, 64, {72, 216, 360}, 167, 232, 119, 232},
};

// Pressing Tab from the focused first control visits the tab stops in order
// and comes back round; Shift+Tab walks them backwards.
void ExpectTabCycle(forms::Form& window, const std::vector<std::string>& tabStops) {
  // Precondition: the focus starts on the first stop. ASSERT returns from this helper at once if
  // it does not, so the presses below never run from a wrong start.
  ASSERT_EQ(forms::probe::FocusedControl(window), tabStops.front());
  std::vector<std::string> forwards;
  // One press per stop, so n presses go once round. For the five stops Command1, Picture1,
  // Option1, Option2, Option3, the presses visit Picture1 through Option3 and end on Command1.
  for (std::size_t press = 0; press < tabStops.size(); ++press) {
    forms::learner::PressTab(window);
    forwards.push_back(forms::probe::FocusedControl(window));
  }
  // The forward expectation is the stop list rotated left by one.
  std::vector<std::string> expected(tabStops.begin() + 1, tabStops.end());
  expected.push_back(tabStops.front());
  EXPECT_EQ(forwards, expected) << "Tab";

  std::vector<std::string> backwards;
  // The forward loop left the focus on the first stop again, so Shift+Tab starts there.
  for (std::size_t press = 0; press < tabStops.size(); ++press) {
    forms::learner::PressTab(window, true);
    backwards.push_back(forms::probe::FocusedControl(window));
  }
  // The reversed list goes Option3, Option2, Option1, Picture1, Command1 and ends back on the
  // first stop.
  expected.assign(tabStops.rbegin(), tabStops.rend());
  EXPECT_EQ(backwards, expected) << "Shift+Tab";
}

using Layout = QuizRun;

TEST_F(Layout, QuestionPagesStandAsDrawn) {
  // Each page is answered right at the end of the loop body, which puts the next page on the
  // screen.
  for (int page = 1; page <= 10; ++page) {
    SCOPED_TRACE("Form" + std::to_string(page));
    const PageGeometry& expected = kPages[page - 1];
    forms::Form& window = Window(page);
    EXPECT_EQ(forms::probe::WindowCaption(window), std::to_string(page));
    const PixelRect client = forms::probe::ClientArea(window);
    EXPECT_EQ(client.width, expected.clientWidth);
    EXPECT_EQ(client.height, expected.clientHeight);

    EXPECT_EQ(forms::probe::ControlGeometry(window, "Picture1"), expected.picture1);
    // All three options share one top and differ only in their left edge.
    for (int option = 0; option < 3; ++option)
      EXPECT_EQ(forms::probe::ControlGeometry(window, OptionName(option + 1)),
                (PixelRect{expected.optionLefts[option], expected.optionsTop, 17, 17}));
    EXPECT_EQ(forms::probe::ControlGeometry(window, "Command1"),
              (PixelRect{expected.commandLeft, expected.commandTop, 81, 33}));
    EXPECT_EQ(forms::probe::ControlGeometry(window, "Label2"),
              (PixelRect{expected.labelLeft, expected.labelTop, 49, 33}));

    // Picture2, where a page has it, goes at the front of the stacking list and at the end of the
    // tab stops.
    std::vector<std::string> stacking{"Option3", "Option2", "Option1", "Picture1", "Command1", "Label2"};
    // Label2 comes second by tab index but never takes the focus.
    std::vector<std::string> tabStops{"Command1", "Picture1", "Option1", "Option2", "Option3"};
    if (expected.picture2) {
      EXPECT_EQ(forms::probe::ControlGeometry(window, "Picture2"), *expected.picture2);
      // Picture2 has a 2-pixel border, while Picture1 has none, as checked below.
      EXPECT_EQ(forms::probe::BorderWidth(window, "Picture2"), 2);
      stacking.insert(stacking.begin(), "Picture2");
      tabStops.push_back("Picture2");
    }
    EXPECT_EQ(forms::probe::StackingOrder(window), stacking);
    ExpectTabCycle(window, tabStops);
    EXPECT_EQ(forms::probe::BorderWidth(window, "Picture1"), 0);
    // After page 10 this leaves the result page, window 11, on the screen.
    AnswerRight(page);
  }
}

// Picking an option gives it the focus and leaves the other two options of
// its group in the tab order.
TEST_F(Layout, TabVisitsEveryOptionAfterAPick) {
  Pick(1, 2);
  // Pick(1, 2) moves the focus to Option2, and the cycle runs on from there through Option3,
  // Command1, Picture1 and Option1.
  ExpectTabCycle(Window(1), {"Option2", "Option3", "Command1", "Picture1", "Option1"});
}

TEST_F(Layout, ResultPageStandsAsDrawn) {
  // The result page is shown only after all ten pages are answered.
  AnswerRightThrough(10);
  forms::Form& window = Window(11);
  EXPECT_EQ(forms::probe::WindowCaption(window), "Результат");
  const PixelRect client = forms::probe::ClientArea(window);
  EXPECT_EQ(client.width, 525);
  EXPECT_EQ(client.height, 238);
  // 2198, 878 and 1478 twips fall between pixels; they round to the nearest.
  EXPECT_EQ(forms::probe::ControlGeometry(window, "Command1"), (PixelRect{224, 147, 81, 33}));
  EXPECT_EQ(forms::probe::ControlGeometry(window, "Label1"), (PixelRect{202, 59, 121, 25}));
  EXPECT_EQ(forms::probe::ControlGeometry(window, "Label2"), (PixelRect{240, 99, 49, 33}));
  EXPECT_EQ(forms::probe::StackingOrder(window), (std::vector<std::string>{"Command1", "Label1", "Label2"}));
  // With a single stop, both Tab and Shift+Tab land back on Command1.
  ExpectTabCycle(window, {"Command1"});  // the labels never take the focus
  EXPECT_EQ(Window(11).LabelNamed("Label1").Caption(), "Результат:");
}

// A control on a window, with its expected font height in pixels and its weight.
struct LookCase {
  int window;
  const char* control;
  int fontPixels;
  bool bold;
};

TEST_F(Layout, FontsAndColours) {
  // The cases include window 11, so all ten pages are answered first.
  AnswerRightThrough(10);
  const LookCase cases[] = {
      {1, "Command1", 19, false},  {1, "Label2", 27, true},   {4, "Label2", 27, true},
      {11, "Command1", 19, false}, {11, "Label1", 19, false}, {11, "Label2", 27, true},
  };
  for (const LookCase& c : cases) {
    SCOPED_TRACE("Form" + std::to_string(c.window) + "." + c.control);
    const forms::probe::TextLook look = forms::probe::LookOf(Window(c.window), c.control);
    // The face asked for, or the stand-in that the system maps it to.
    EXPECT_TRUE(look.fontFamily == "Times New Roman" || look.fontFamily == "Liberation Serif")
        << look.fontFamily;
    EXPECT_EQ(look.fontPixels, c.fontPixels);
    EXPECT_EQ(look.bold, c.bold);
    // The colour is packed as 0xRRGGBB, so text must be pure black.
    EXPECT_EQ(look.textRgb, 0x000000u);
    EXPECT_TRUE(look.centred);
    // Opacity is checked only for the labels.
    if (std::string_view(c.control).starts_with("Label")) {
      EXPECT_TRUE(look.opaque);
    }
  }
  // Page 1 was answered right at the first press, so its mark is " 0".
  EXPECT_EQ(Window(1).LabelNamed("Label2").Caption(), " 0");
}

// The picture boxes show their bitmap 1:1 from the top-left of their
// inside, cut at the inside's edges, with background beyond the bitmap.
void ExpectBoxShows(forms::Form& window, const char* box, assets::Bytes bytes, int border, int shownColumns,
                    int shownRows) {
  // The compared area is the box's inside: the snapshot minus the border on every side.
  SCOPED_TRACE(std::string(window.Layout().name) + "." + box);
  const testing_pictures::Bmp24 bitmap(bytes);
  const forms::probe::Image shown = forms::probe::Snapshot(window, box);
  // The shown part is the bitmap cut to the inside, so each count is the smaller of the two sizes.
  EXPECT_EQ(std::min(bitmap.width(), shown.width - 2 * border), shownColumns);
  EXPECT_EQ(std::min(bitmap.height(), shown.height - 2 * border), shownRows);
  int mismatches = 0;
  for (int y = 0; y < shown.height - 2 * border; ++y) {
    for (int x = 0; x < shown.width - 2 * border; ++x) {
      // Any pixel past the bitmap's width or height must be the background.
      std::uint32_t expected = forms::probe::ButtonFaceRgb();  // the box's background
      if (x < bitmap.width() && y < bitmap.height()) {
        const testing_pictures::Rgb pixel = bitmap.at(x, y);
        // Packs the bitmap's pixel as 0xRRGGBB, the form the snapshot values are compared in.
        expected = std::uint32_t{pixel.red} << 16 | std::uint32_t{pixel.green} << 8 | pixel.blue;
      }
      // The offset skips the border, so (0,0) is the inside's top-left.
      if (shown.at(x + border, y + border) != expected) ++mismatches;
    }
  }
  // Counting mismatches keeps a bad picture to one failure message instead of one per pixel.
  EXPECT_EQ(mismatches, 0);
}

TEST_F(Layout, QuestionPicturesShowWhole) {
  const assets::Bytes* pictures[10] = {&assets::question01, &assets::question02, &assets::question03,
                                       &assets::question04, &assets::question05, &assets::question06,
                                       &assets::question07, &assets::question08, &assets::question09,
                                       &assets::question10};
  for (int page = 1; page <= 10; ++page) {
    const testing_pictures::Bmp24 bitmap(*pictures[page - 1]);
    // With no border and the bitmap's own size expected, the whole picture must show uncut.
    ExpectBoxShows(Window(page), "Picture1", *pictures[page - 1], 0, bitmap.width(), bitmap.height());
    AnswerRight(page);
  }
}

struct FigureCase {
  int page;
  const assets::Bytes* figure;
  int shownColumns, shownRows;
};

// Each case gives the columns and rows the box shows after cutting at its inside. One figure,
// figure25, serves both pages 6 and 7.
TEST_F(Layout, FiguresShowCutAtTheBoxesInside) {
  const FigureCase cases[] = {
      {2, &assets::figure23_page2, 191, 173}, {3, &assets::figure23_page3, 189, 189},
      {4, &assets::figure24_page4, 197, 189}, {5, &assets::figure24_page5, 197, 149},
      {6, &assets::figure25, 209, 161},       {7, &assets::figure25, 209, 161},
  };
  // Page 1 has no Picture2; answering it puts page 2 on the screen for the first case.
  AnswerRight(1);
  for (const FigureCase& c : cases) {
    ExpectBoxShows(Window(c.page), "Picture2", *c.figure, 2, c.shownColumns, c.shownRows);
    // The cases run in page order 2 to 7, so each right answer leaves the next case's page
    // visible.
    AnswerRight(c.page);
  }
}

}  // namespace
}  // namespace quiz_tests
