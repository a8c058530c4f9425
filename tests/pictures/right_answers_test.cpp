// The right answer of each page stands beside the option that the answer key
// marks right. Positions alone cannot show this: two answers of one width
// swapped in a picture still start and end where the option buttons expect
// them. So each page's right answer, held here as text, is lettered afresh
// with the generator's own lettering and compared pixel by pixel with the
// ink beside the right option in the committed picture.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "quiz/answer_key.h"
#include "tests/pictures/bmp_reader.h"
#include "tests/pictures/committed_pictures.h"
#include "tools/picgen/lettering.h"

namespace {

using testing_pictures::Bmp24;
using testing_pictures::Rgb;

constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kGraphLine{0, 0, 254};

struct RightAnswer {
  int page;
  int option;  // 1 to 3
  const char* text;
};

// Page 8's answers are graphs; its right one is known by its bold letter
// here and by its line below.
constexpr std::array<RightAnswer, 10> kRightAnswers{{
    {1, 2, "100 м"},
    {2, 1, "9 м"},
    {3, 1, "3 м/с"},
    {4, 3, "3"},
    {5, 2, "0 м/с"},
    {6, 3, "5с,15м"},
    {7, 2, "x = 3t"},
    {8, 1, "А."},
    {9, 3, "1 м/с"},
    {10, 3, "90 км/ч"},
}};

// Page 8: the origins of the graphs above options 1 to 3, and where the
// graphs' rows stand.
constexpr std::array<int, 3> kGraphOrigins{56, 214, 372};
constexpr int kPixelsPerSecond = 19;
constexpr int kTimeAxisRow = 172;
constexpr std::array<int, 6> kMetreRows{172, 153, 134, 115, 97, 78};

std::string FileName(int page) {
  return "question" + std::string(page < 10 ? "0" : "") + std::to_string(page) + ".bmp";
}

// Ink as rows of '#' and '.', cut to the box round it, so that a mismatch
// prints as two small pictures side by side.
using InkRows = std::vector<std::string>;

InkRows Trimmed(const InkRows& rows) {
  int top = -1, bottom = -1, left = -1, right = -1;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    const std::string& row = rows[static_cast<std::size_t>(y)];
    const auto first = row.find('#');
    if (first == std::string::npos) continue;
    if (top < 0) top = y;
    bottom = y;
    const int last = static_cast<int>(row.rfind('#'));
    left = left < 0 ? static_cast<int>(first) : std::min(left, static_cast<int>(first));
    right = std::max(right, last);
  }
  InkRows trimmed;
  for (int y = top; top >= 0 && y <= bottom; ++y)
    trimmed.push_back(rows[static_cast<std::size_t>(y)].substr(static_cast<std::size_t>(left),
                                                               static_cast<std::size_t>(right - left + 1)));
  return trimmed;
}

InkRows InkIn(const Bmp24& picture, QRect region) {
  region &= QRect(0, 0, picture.width(), picture.height());
  InkRows rows;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    std::string row;
    for (int x = region.left(); x <= region.right(); ++x) row += picture.at(x, y) == kInk ? '#' : '.';
    rows.push_back(row);
  }
  return Trimmed(rows);
}

// The text as the generator letters it.
InkRows Lettered(const char* text, bool bold) {
  const QString lettering = QString::fromUtf8(text);
  const QFont font = picgen::LetteringFont(16, bold);
  const QRect ink = picgen::LetteringInkBounds(lettering, font);
  QImage image(ink.size() + QSize(2, 2), QImage::Format_RGB32);
  image.fill(Qt::white);
  picgen::DrawLettering(image, QPoint(1, 1) - ink.topLeft(), lettering, font);
  InkRows rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) row += image.pixel(x, y) == qRgb(255, 255, 255) ? '.' : '#';
    rows.push_back(row);
  }
  return Trimmed(rows);
}

bool RowHasInk(const Bmp24& picture, int y) {
  for (int x = 0; x < picture.width(); ++x)
    if (picture.at(x, y) == kInk) return true;
  return false;
}

// The answers stand in the lowest row of lettering, three apart from one
// another in the order of the option buttons: the region of the option's
// answer, or an empty one when the row does not split into three.
QRect AnswerRegion(const Bmp24& picture, int option) {
  int bottom = picture.height() - 1;
  while (bottom >= 0 && !RowHasInk(picture, bottom)) --bottom;
  int top = bottom;
  while (top > 0 && RowHasInk(picture, top - 1)) --top;

  std::vector<std::pair<int, int>> answers;  // first and last ink columns
  for (int x = 0; x < picture.width(); ++x) {
    bool inked = false;
    for (int y = top; y <= bottom && !inked; ++y) inked = picture.at(x, y) == kInk;
    if (!inked) continue;
    if (answers.empty() || x - answers.back().second > 9)
      answers.emplace_back(x, x);
    else
      answers.back().second = x;
  }
  if (answers.size() != 3) return {};
  const auto [first, last] = answers[static_cast<std::size_t>(option - 1)];
  return QRect(QPoint(first, top), QPoint(last, bottom));
}

// Page 8: the bold letter over the graph above the option.
QRect GraphLetterRegion(int option) {
  const int origin = kGraphOrigins[static_cast<std::size_t>(option - 1)];
  return QRect(QPoint(origin - 50, 58), QPoint(origin - 30, 74));
}

TEST(RightAnswers, AreTheOptionsTheAnswerKeyMarksRight) {
  for (const RightAnswer& answer : kRightAnswers) {
    const quiz::AnswerKey& key = quiz::AnswerKeyOf(answer.page);
    for (int option = 1; option <= 3; ++option)
      EXPECT_EQ(key[static_cast<std::size_t>(option - 1)].right, option == answer.option)
          << "page " << answer.page << ", Option" << option;
  }
}

TEST(RightAnswers, StandLetteredBesideTheRightOption) {
  for (const RightAnswer& answer : kRightAnswers) {
    SCOPED_TRACE(FileName(answer.page) + ", Option" + std::to_string(answer.option) + ": " + answer.text);
    const std::vector<unsigned char> bytes = testing_pictures::CommittedPicture(FileName(answer.page));
    const Bmp24 picture(bytes);
    const bool graphLetter = answer.page == 8;
    const QRect region =
        graphLetter ? GraphLetterRegion(answer.option) : AnswerRegion(picture, answer.option);
    ASSERT_FALSE(region.isEmpty()) << "no row of three answers";
    EXPECT_EQ(InkIn(picture, region), Lettered(answer.text, graphLetter));
  }
}

// Page 8's right answer is the motion x = 4 − t: a line from 4 m at 0 s down
// to the time axis at 4 s. Of the three graphs, only that one falls to the
// axis exactly there.
TEST(RightAnswers, Page8GraphAboveTheRightOptionFallsFromFourMetresToTheAxisAtFourSeconds) {
  const std::vector<unsigned char> bytes = testing_pictures::CommittedPicture(FileName(8));
  const Bmp24 picture(bytes);
  const int origin = kGraphOrigins[static_cast<std::size_t>(kRightAnswers[7].option - 1)];
  QRect line;
  for (int y = 0; y < kTimeAxisRow; ++y)
    for (int x = origin; x < origin + 6 * kPixelsPerSecond; ++x)
      if (picture.at(x, y) == kGraphLine) line |= QRect(x, y, 1, 1);
  ASSERT_FALSE(line.isEmpty());
  EXPECT_EQ(line.left(), origin);
  EXPECT_NEAR(line.right(), origin + 4 * kPixelsPerSecond, 1);
  EXPECT_NEAR(line.top(), kMetreRows[4], 1);
  EXPECT_EQ(line.bottom(), kTimeAxisRow - 1);
  EXPECT_EQ(picture.at(origin, kMetreRows[4]), kGraphLine) << "starts at 4 m";
  EXPECT_EQ(picture.at(line.right(), line.bottom()), kGraphLine) << "ends on the time axis";
}

}  // namespace
