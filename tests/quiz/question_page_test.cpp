// A question page as the learner works it: picks, presses of Next, marks,
// counts, and the pass to the next window.
#include "forms/probe.h"
#include "tests/quiz/quiz_fixture.h"

namespace quiz_tests {
namespace {

using Walk = QuizRun;

TEST_F(Walk, OnlyTheFirstPageExistsAtStart) {
  EXPECT_EQ(VisibleWindows(), std::vector<int>{1});
  for (int number = 2; number <= 11; ++number)
    EXPECT_FALSE(registry.HasInstance(static_cast<quiz::FormId>(number))) << "Form" << number;
  EXPECT_EQ(Mark(1), "");
  EXPECT_EQ(Page(1).MissCount(), 0);
}

TEST_F(Walk, FirstPageMarksCountsAndPassesOn) {
  Answer(1, 1);
  EXPECT_EQ(Mark(1), "?");
  EXPECT_EQ(Page(1).MissCount(), 1);

  PressNext(1);  // the same wrong pick again
  EXPECT_EQ(Mark(1), "?");
  EXPECT_EQ(Page(1).MissCount(), 2);

  Answer(1, 3);
  EXPECT_EQ(Mark(1), "???");
  EXPECT_EQ(Page(1).MissCount(), 3);
  EXPECT_FALSE(registry.HasInstance(quiz::FormId::Form2));

  Answer(1, 2);
  EXPECT_EQ(Mark(1), " 3");
  EXPECT_EQ(VisibleWindows(), std::vector<int>{2});
  EXPECT_EQ(Mark(2), "");
  EXPECT_EQ(Page(2).MissCount(), 0);
  EXPECT_FALSE(registry.HasInstance(quiz::FormId::Form3));
}

TEST_F(Walk, RightAtTheFirstPressWritesZero) {
  AnswerRight(1);
  EXPECT_EQ(Mark(1), " 0");
}

TEST_F(Walk, OnlyThePickAtThePressCounts) {
  Pick(1, 1);
  Pick(1, 2);
  PressNext(1);
  EXPECT_EQ(Mark(1), " 0");
}

TEST_F(Walk, NextWithNoPickChangesNothingOnAnyPage) {
  for (int page = 1; page <= 10; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    PressNext(page);
    EXPECT_EQ(Mark(page), "");
    EXPECT_EQ(Page(page).MissCount(), 0);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{page});
    EXPECT_FALSE(registry.HasInstance(static_cast<quiz::FormId>(page + 1)));
    AnswerRight(page);
  }
}

// Every wrong option of every page, with the mark it writes.
struct WrongPick {
  int page;
  int option;
  const char* mark;
};

constexpr WrongPick kWrongPicks[] = {
    {1, 1, "?"},   {1, 3, "???"}, {2, 2, "?"},   {2, 3, "???"}, {3, 2, "???"}, {3, 3, "?"},  {4, 1, "?"},
    {4, 2, "???"}, {5, 1, "?"},   {5, 3, "???"}, {6, 1, "???"}, {6, 2, "?"},   {7, 1, "?"},  {7, 3, "???"},
    {8, 2, "???"}, {8, 3, "???"}, {9, 1, "?"},   {9, 2, "???"}, {10, 1, "?"},  {10, 2, "?"},
};

TEST_F(Walk, EveryWrongOptionWritesItsMarkAndCounts) {
  for (int page = 1; page <= 10; ++page) {
    int misses = 0;
    for (const WrongPick& pick : kWrongPicks) {
      if (pick.page != page) continue;
      SCOPED_TRACE("page " + std::to_string(page) + " option " + std::to_string(pick.option));
      Answer(page, pick.option);
      EXPECT_EQ(Mark(page), pick.mark);
      EXPECT_EQ(Page(page).MissCount(), ++misses);
      EXPECT_EQ(VisibleWindows(), std::vector<int>{page});
    }
    AnswerRight(page);
    EXPECT_EQ(Mark(page), " 2");
  }
}

TEST_F(Walk, ExactlyOneWindowIsVisibleAfterEachRightAnswer) {
  for (int page = 1; page <= 10; ++page) {
    AnswerRight(page);
    EXPECT_EQ(VisibleWindows(), std::vector<int>{page + 1}) << "after page " << page;
    EXPECT_EQ(Mark(page), " 0");
  }
}

// A page turn puts the next window on the screen before the page goes, so
// that the result page reads page 10's count while page 10 is still shown.
TEST_F(Walk, NextWindowAppearsBeforeThePageGoes) {
  using forms::probe::VisibilityChange;
  std::vector<VisibilityChange> log;
  forms::probe::RecordVisibilityChanges(&log);
  for (int page = 1; page <= 10; ++page) {
    log.clear();
    AnswerRight(page);
    const std::string next = "Form" + std::to_string(page + 1);
    EXPECT_EQ(log, (std::vector<VisibilityChange>{{next, true}, {"Form" + std::to_string(page), false}}))
        << "page " << page;
  }
  forms::probe::RecordVisibilityChanges(nullptr);
}

TEST_F(Walk, EachPageCountsFromZero) {
  Answer(1, 1);
  Answer(1, 1);
  AnswerRight(1);
  EXPECT_EQ(Page(2).MissCount(), 0);
  Answer(2, 2);
  EXPECT_EQ(Page(2).MissCount(), 1);
  EXPECT_EQ(Mark(1), " 2");
}

TEST_F(Walk, PickingAnOptionClearsTheOthersOnEveryPage) {
  for (int page = 1; page <= 10; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    Pick(page, 3);
    EXPECT_FALSE(Window(page).OptionNamed("Option1").Value());
    EXPECT_FALSE(Window(page).OptionNamed("Option2").Value());
    Pick(page, 1);
    EXPECT_FALSE(Window(page).OptionNamed("Option3").Value());
    Pick(page, 2);
    EXPECT_FALSE(Window(page).OptionNamed("Option1").Value());
    EXPECT_TRUE(Window(page).OptionNamed("Option2").Value());
    AnswerRight(page);
  }
}

// A page's count stops at the largest value it can hold instead of
// overflowing and ending the run; each further wrong press still marks.
TEST_F(Walk, MissCountSaturatesWithoutEndingTheProgram) {
  constexpr int kPresses = 32768;
  Pick(1, 1);
  for (int press = 0; press < kPresses; ++press) PressNext(1);
  EXPECT_EQ(Page(1).MissCount(), 32767);
  EXPECT_EQ(Mark(1), "?");
  EXPECT_FALSE(program.HasEnded());
  EXPECT_EQ(VisibleWindows(), std::vector<int>{1});

  AnswerRight(1);
  EXPECT_EQ(Mark(1), " 32767");
  EXPECT_EQ(VisibleWindows(), std::vector<int>{2});
}

}  // namespace
}  // namespace quiz_tests
