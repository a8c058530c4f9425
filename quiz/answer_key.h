#pragma once
// The answer key of the ten question pages: for each of a page's three
// options, whether it is the right one or else the mark it writes.

#include <array>
#include <string_view>

namespace quiz {

struct OptionOutcome {
  bool right = false;
  std::string_view wrongMark;  // "?" or "???" for a wrong option
};

inline constexpr OptionOutcome kRight{.right = true};
inline constexpr OptionOutcome kMarkOne{.wrongMark = "?"};
inline constexpr OptionOutcome kMarkThree{.wrongMark = "???"};

// Outcomes of Option1, Option2 and Option3.
using AnswerKey = std::array<OptionOutcome, 3>;

inline constexpr std::array<AnswerKey, 10> kAnswerKeys{{
    {kMarkOne, kRight, kMarkThree},    // page 1
    {kRight, kMarkOne, kMarkThree},    // page 2
    {kRight, kMarkThree, kMarkOne},    // page 3
    {kMarkOne, kMarkThree, kRight},    // page 4
    {kMarkOne, kRight, kMarkThree},    // page 5
    {kMarkThree, kMarkOne, kRight},    // page 6
    {kMarkOne, kRight, kMarkThree},    // page 7
    {kRight, kMarkThree, kMarkThree},  // page 8
    {kMarkOne, kMarkThree, kRight},    // page 9
    {kMarkOne, kMarkOne, kRight},      // page 10
}};

constexpr const AnswerKey& AnswerKeyOf(int page) { return kAnswerKeys[static_cast<std::size_t>(page - 1)]; }

}  // namespace quiz
