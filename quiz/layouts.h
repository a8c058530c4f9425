#pragma once
// The layouts of the eleven windows, as data: one row per question page and
// one table for the result page, at the positions, sizes, fonts and colours
// the quiz is drawn for (twips, 15 to a pixel at 96 dpi).

#include <array>
#include <string_view>

#include "forms/layout.h"

namespace quiz {

inline constexpr std::array<std::string_view, 3> kOptionNames{"Option1", "Option2", "Option3"};

const forms::FormLayout& QuestionPageLayout(int page);  // page 1 to 10
const forms::FormLayout& ResultPageLayout();

}  // namespace quiz
