// Where windows appear, which control has the focus, and when closing a
// window from its title bar ends the program.
#include "forms/learner.h"
#include "forms/probe.h"
#include "tests/quiz/quiz_fixture.h"

namespace quiz_tests {
namespace {

using Lifetime = QuizRun;

// The whole window, title bar and border included, stands in the middle of
// the screen.
void ExpectCentred(forms::Form& window) {
  const forms::probe::PixelRect frame = forms::probe::WindowFrame(window);
  const forms::probe::PixelRect screen = forms::probe::Screen();
  EXPECT_NEAR(frame.x * 2 + frame.width, screen.x * 2 + screen.width, 2);
  EXPECT_NEAR(frame.y * 2 + frame.height, screen.y * 2 + screen.height, 2);
}

TEST_F(Lifetime, EveryWindowIsShownCentredWithTheFocusOnItsButton) {
  for (int number = 1; number <= 11; ++number) {
    SCOPED_TRACE("Form" + std::to_string(number));
    ExpectCentred(Window(number));
    EXPECT_EQ(forms::probe::FocusedControl(Window(number)), "Command1");
    if (number <= 10) {
      // Moving and resizing a page leaves the next one centred all the same.
      forms::learner::MoveWindow(Window(number), 3, 5);
      const forms::probe::PixelRect moved = forms::probe::ClientArea(Window(number));
      EXPECT_EQ(moved.x, 3);
      EXPECT_EQ(moved.y, 5);
      forms::learner::ResizeWindow(Window(number), 200, 100);
      AnswerRight(number);
    }
  }
}

TEST_F(Lifetime, ResizingMovesNoControl) {
  const auto before = forms::probe::ControlGeometry(Window(1), "Command1");
  forms::learner::ResizeWindow(Window(1), 1000, 700);
  EXPECT_EQ(forms::probe::ControlGeometry(Window(1), "Command1"), before);
  forms::learner::ResizeWindow(Window(1), 100, 50);
  EXPECT_EQ(forms::probe::ControlGeometry(Window(1), "Command1"), before);
}

TEST_F(Lifetime, ClosingTheFirstPageEndsTheProgram) {
  forms::learner::CloseFromTitleBar(Window(1));
  EXPECT_TRUE(program.HasEnded());
  EXPECT_TRUE(VisibleWindows().empty());
  EXPECT_FALSE(registry.HasInstance(quiz::FormId::Form2));
}

// With the answered pages hidden, closing the window on the screen leaves
// nothing visible: the program ends rather than linger unseen.
class ClosingLaterWindow : public QuizRun, public ::testing::WithParamInterface<int> {};

TEST_P(ClosingLaterWindow, EndsTheProgram) {
  const int last = GetParam();
  AnswerRightThrough(last - 1);
  forms::learner::CloseFromTitleBar(Window(last));
  EXPECT_TRUE(program.HasEnded());
  EXPECT_TRUE(VisibleWindows().empty());
}

INSTANTIATE_TEST_SUITE_P(Lifetime, ClosingLaterWindow, ::testing::Values(3, 11),
                         [](const auto& info) { return "Form" + std::to_string(info.param); });

TEST_F(Lifetime, WrongAnswersKeepTheProgramRunning) {
  Answer(1, 1);
  EXPECT_FALSE(program.HasEnded());
}

}  // namespace
}  // namespace quiz_tests
