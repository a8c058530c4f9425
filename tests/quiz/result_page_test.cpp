// The result page: the grade from the ten counts, and the end of the run.
#include "forms/learner.h"
#include "tests/quiz/quiz_fixture.h"

namespace quiz_tests {
namespace {

// Checks the result page's total and grade from the pages' counts, and that its exit button ends
// the run. Each GradeCase puts misses minus missesOnPage10 wrong presses on page 1 and the rest on
// page 10, so both the first and the last page feed the total. operator<< and the name generator
// label each case. Other tests overwrite the Label2 captions of pages 1 to 9 directly, to show
// that the result reads the counts from those labels.
struct GradeCase {
  int misses;
  int missesOnPage10;  // the rest fall on page 1
  const char* shown;

  friend std::ostream& operator<<(std::ostream& out, const GradeCase& c) {
    return out << c.misses << " misses, " << c.missesOnPage10 << " on page 10";
  }
};

class Grade : public QuizRun, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(Grade, ResultPageShowsTheGradeOfTheTotal) {
  const GradeCase& c = GetParam();
  // For {5, 2}: three wrong presses on page 1 here, then pages 1 to 9 right, then two wrong
  // presses on page 10, for a total of 5 shown as " 3".
  for (int miss = 0; miss < c.misses - c.missesOnPage10; ++miss) Answer(1, WrongOption(1));
  AnswerRightThrough(9);
  for (int miss = 0; miss < c.missesOnPage10; ++miss) Answer(10, WrongOption(10));
  AnswerRight(10);

  EXPECT_EQ(Mark(11), c.shown);
  EXPECT_EQ(Result().MissTotal(), c.misses);
  EXPECT_EQ(VisibleWindows(), std::vector<int>{11});
}

INSTANTIATE_TEST_SUITE_P(Bands, Grade,
                         ::testing::Values(GradeCase{0, 0, " 5"}, GradeCase{4, 0, " 4"},
                                           GradeCase{4, 4, " 4"}, GradeCase{5, 2, " 3"},
                                           GradeCase{16, 0, " 1"}, GradeCase{17, 1, " 0"},
                                           GradeCase{23, 0, " 0"}, GradeCase{24, 12, "-1"},
                                           GradeCase{28, 0, "-2"}),
                         [](const auto& info) {
                           return std::to_string(info.param.misses) + "_misses_" +
                                  std::to_string(info.param.missesOnPage10) + "_on_page_10";
                         });

using ResultPage = QuizRun;

TEST_F(ResultPage, AllCountsAtTheirLargestGiveTheLowestGrade) {
  AnswerRightThrough(9);
  // The captions are overwritten after the pages were answered. The result takes them as they
  // stand when page 10 is answered right.
  for (int page = 1; page <= 9; ++page) Window(page).LabelNamed("Label2").SetCaption(" 32767");
  Pick(10, WrongOption(10));
  // 32767 wrong presses bring page 10's count to its cap, so the total is ten times 32767, which
  // is 327670.
  for (int press = 0; press < 32767; ++press) PressNext(10);
  AnswerRight(10);

  EXPECT_EQ(Mark(10), " 32767");
  EXPECT_EQ(Result().MissTotal(), 327670);
  EXPECT_EQ(Mark(11), "-81912");
}

TEST_F(ResultPage, LabelsWithoutANumberReadAsZero) {
  AnswerRightThrough(9);
  Window(3).LabelNamed("Label2").SetCaption("???");
  Window(5).LabelNamed("Label2").SetCaption("");
  Window(7).LabelNamed("Label2").SetCaption(" 12");
  AnswerRight(10);
  EXPECT_EQ(Result().MissTotal(), 12);
  EXPECT_EQ(Mark(11), " 2");
}

TEST_F(ResultPage, ExitEndsTheProgramAtOnce) {
  AnswerRightThrough(10);
  forms::learner::ClickCommand(Window(11), "Command1");
  EXPECT_TRUE(program.HasEnded());
  EXPECT_TRUE(VisibleWindows().empty());
  EXPECT_EQ(Mark(11), " 5");  // nothing ran after the end to change it
}

}  // namespace
}  // namespace quiz_tests
