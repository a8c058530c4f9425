/*
 * Builds the window layouts of the quiz from constant tables. Each question page is one row of
 * kQuestionPages, and MakeQuestionControls expands a row into seven controls using the sizes
 * shared by all pages. QuestionPageLayout builds all ten control arrays and layouts once, on its
 * first call, in function-local statics, so the spans inside each layout point at storage that
 * lasts to the end of the program. The result page is a fixed constexpr table. All positions and
 * sizes are in twips.
 */
#include "quiz/layouts.h"

#include <optional>

#include "assets/pictures.h"

namespace quiz {
namespace {

using forms::Border;
using forms::ControlKind;
using forms::ControlLayout;
using forms::TextColour;
using forms::TwipRect;

constexpr int kCyrillic = 204;
constexpr forms::Font kCaptionFont{"Times New Roman", 14.25, false, kCyrillic};
constexpr forms::Font kMarkFont{"Times New Roman", 20.25, true, kCyrillic};

// Sizes shared by every question page.
constexpr int kOptionSide = 255;
// The result page uses these sizes too: its Command1 and Label2 match the question pages' button
// and mark label.
constexpr int kCommandWidth = 1215, kCommandHeight = 495;
constexpr int kMarkWidth = 735, kMarkHeight = 495;

// Only a top-left corner; the width and height come from the shared constants above.
struct TwipPoint {
  int left = 0;
  int top = 0;
};

// What sets one question page apart from the others.
struct QuestionPageRow {
  std::string_view name;
  std::string_view caption;
  int clientWidth, clientHeight;
  TwipRect picture1;
  std::optional<TwipRect> picture2;  // the figure, on pages 2 to 7
  // All three option buttons sit in one row at this top, at the lefts in optionLefts.
  int optionsTop;
  std::array<int, 3> optionLefts;
  TwipPoint command1;
  TwipPoint label2;
  TextColour label2Colour;
  // Both are pointers so that pages without a figure can pass nullptr; BytesOf turns nullptr into
  // an empty span.
  const assets::Bytes* question;
  const assets::Bytes* figure;
};

constexpr TextColour kBlack = TextColour::Black;

// One row per page reads best as a table.
// clang-format off
constexpr std::array<QuestionPageRow, 10> kQuestionPages{{
    {"Form1", "1", 9285, 2175, {120, 120, 9015, 1455}, std::nullopt,
     800, {1200, 2640, 4080}, {4200, 1680}, {3360, 1560}, kBlack,
     &assets::question01, nullptr},
    {"Form2", "2", 8160, 4530, {0, 0, 8175, 1455}, TwipRect{120, 1560, 3015, 2655},
     800, {960, 3000, 4440}, {3480, 1560}, {4800, 1560}, kBlack,
     &assets::question02, &assets::figure23_page2},
    {"Form3", "3", 7620, 5205, {120, 120, 7440, 1695}, TwipRect{120, 2040, 2895, 2895},
     720, {1080, 2520, 3960}, {3120, 1920}, {4440, 1920}, kBlack,
     &assets::question03, &assets::figure23_page3},
    {"Form4", "4", 8325, 5325, {120, 120, 6735, 1695}, TwipRect{120, 1920, 3015, 2895},
     960, {1080, 3240, 5280}, {3000, 1920}, {4320, 1920}, TextColour::WindowText,
     &assets::question04, &assets::figure24_page4},
    {"Form5", "5", 7860, 4830, {120, 120, 7230, 2175}, TwipRect{0, 2160, 3015, 2295},
     720, {1080, 2520, 3960}, {3480, 2400}, {4680, 2400}, kBlack,
     &assets::question05, &assets::figure24_page5},
    {"Form6", "6", 8595, 4650, {120, 120, 8475, 1695}, TwipRect{0, 2040, 3255, 2535},
     480, {1200, 2640, 4800}, {3240, 1920}, {4680, 1920}, kBlack,
     &assets::question06, &assets::figure25},
    {"Form7", "7", 8370, 4980, {120, 120, 8295, 1695}, TwipRect{120, 1920, 3255, 2535},
     480, {1080, 3240, 4560}, {3600, 1920}, {4920, 1920}, kBlack,
     &assets::question07, &assets::figure25},
    {"Form8", "8", 7725, 5415, {120, 120, 7605, 4695}, std::nullopt,
     1320, {240, 2640, 5040}, {2985, 4920}, {2265, 4920}, kBlack,
     &assets::question08, nullptr},
    {"Form9", "9", 8550, 2430, {120, 120, 8430, 1695}, std::nullopt,
     720, {1080, 2400, 3840}, {3210, 1920}, {2490, 1920}, kBlack,
     &assets::question09, nullptr},
    {"Form10", "10", 6675, 3975, {120, 120, 6495, 3255}, std::nullopt,
     960, {1080, 3240, 5400}, {2505, 3480}, {1785, 3480}, kBlack,
     &assets::question10, nullptr},
}};
// clang-format on

std::span<const unsigned char> BytesOf(const assets::Bytes* picture) {
  return picture != nullptr ? *picture : std::span<const unsigned char>();
}

// A question page's controls from the top of the stacking order down. The
// first one, Picture2, is left out of the layout on pages without a figure.
using QuestionControls = std::array<ControlLayout, 7>;

// Controls are listed in stacking order, not tab order: Command1 takes tab 0, Label2 1, Picture1
// 2, the options 3 to 5 and Picture2 6. Example: option(2) is Option3, with name and caption
// alike, tabIndex 5, placed at optionLefts[2] and optionsTop, 255 twips square.
QuestionControls MakeQuestionControls(const QuestionPageRow& row) {
  auto option = [&row](std::size_t index) {
    return ControlLayout{
        .kind = ControlKind::OptionButton,
        .name = kOptionNames[index],
        .rect = {row.optionLefts[index], row.optionsTop, kOptionSide, kOptionSide},
        .caption = kOptionNames[index],
        .tabIndex = 3 + static_cast<int>(index),
    };
  };
  // Option3 comes before Option2 and Option1, so it is stacked above them; Picture2 gets an empty
  // rect when the row has no figure.
  return {{
      {.kind = ControlKind::PictureBox,
       .name = "Picture2",
       .rect = row.picture2.value_or(TwipRect{}),
       .border = Border::Sunken,
       .picture = BytesOf(row.figure),
       .tabIndex = 6},
      option(2),
      option(1),
      option(0),
      {.kind = ControlKind::PictureBox,
       .name = "Picture1",
       .rect = row.picture1,
       .picture = BytesOf(row.question),
       .tabIndex = 2},
      {.kind = ControlKind::CommandButton,
       .name = "Command1",
       .rect = {row.command1.left, row.command1.top, kCommandWidth, kCommandHeight},
       .caption = "Далее",
       .font = &kCaptionFont,
       .tabIndex = 0},
      {.kind = ControlKind::Label,
       .name = "Label2",
       .rect = {row.label2.left, row.label2.top, kMarkWidth, kMarkHeight},
       .font = &kMarkFont,
       .textColour = row.label2Colour,
       .tabIndex = 1},
  }};
}

// The result page has no pictures or options. Its Label2 starts without a caption and receives the
// grade when the page loads. Command1 is first in tab order.
constexpr std::array<ControlLayout, 3> kResultControls{{
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .rect = {3360, 2198, kCommandWidth, kCommandHeight},
     .caption = "Выход",
     .font = &kCaptionFont,
     .tabIndex = 0},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .rect = {3030, 878, 1815, 375},
     .caption = "Результат:",
     .font = &kCaptionFont,
     .tabIndex = 2},
    {.kind = ControlKind::Label,
     .name = "Label2",
     .rect = {3600, 1478, kMarkWidth, kMarkHeight},
     .font = &kMarkFont,
     .tabIndex = 1},
}};

// Being constexpr, this layout can span kResultControls directly, with no static built at run
// time.
constexpr forms::FormLayout kResultLayout{.name = "Form11",
                                          .caption = "Результат",
                                          .clientWidth = 7875,
                                          .clientHeight = 3570,
                                          .controls = kResultControls};

}  // namespace

// page must be 1 to 10, because page - 1 indexes both arrays without a check. The reference
// returned points into a static and stays valid until the program ends.
const forms::FormLayout& QuestionPageLayout(int page) {
  // This static has to be built before the layouts, because each layout's controls span points
  // into it.
  static const auto controls = [] {
    std::array<QuestionControls, 10> all;
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = MakeQuestionControls(kQuestionPages[i]);
    return all;
  }();
  static const auto layouts = [] {
    std::array<forms::FormLayout, 10> all;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const QuestionPageRow& row = kQuestionPages[i];
      // On a page with no figure, subspan(1) drops Picture2, the first control. For example, page
      // 1 gets six controls and page 2 gets all seven.
      all[i] = {.name = row.name,
                .caption = row.caption,
                .clientWidth = row.clientWidth,
                .clientHeight = row.clientHeight,
                .controls = std::span(controls[i]).subspan(row.picture2 ? 0 : 1)};
    }
    return all;
  }();
  return layouts[static_cast<std::size_t>(page - 1)];
}

const forms::FormLayout& ResultPageLayout() { return kResultLayout; }

}  // namespace quiz
