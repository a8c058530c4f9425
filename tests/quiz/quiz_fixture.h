#pragma once
// A fresh run of the quiz for each test: the runtime, the registry with
// Form1 on the screen, and the learner's moves through the forms layer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/learner.h"
#include "forms/program.h"
#include "quiz/page_registry.h"
#include "quiz/question_page.h"
#include "quiz/result_page.h"
#include "tests/support/runtime.h"

namespace quiz_tests {

// The right option of each page, 1 to 3, as the questions' answers give it.
inline constexpr int kRightOption[10] = {2, 1, 1, 3, 2, 3, 2, 1, 3, 3};

inline std::string OptionName(int option) { return "Option" + std::to_string(option); }

class QuizRun : public ::testing::Test {
 protected:
  void SetUp() override { program.Start(Window(1)); }
  void TearDown() override { forms::EndProgram(); }

  forms::Form& Window(int number) { return registry.SharedInstance(static_cast<quiz::FormId>(number)); }
  quiz::QuestionPage& Page(int page) { return static_cast<quiz::QuestionPage&>(Window(page)); }
  quiz::ResultPage& Result() { return static_cast<quiz::ResultPage&>(Window(11)); }
  std::string Mark(int number) { return Window(number).LabelNamed("Label2").Caption(); }

  void Pick(int page, int option) { forms::learner::PickOption(Window(page), OptionName(option)); }
  void PressNext(int page) { forms::learner::ClickCommand(Window(page), "Command1"); }
  void Answer(int page, int option) {
    Pick(page, option);
    PressNext(page);
  }
  void AnswerRight(int page) { Answer(page, kRightOption[page - 1]); }
  // Answers pages 1 to lastPage right at the first try.
  void AnswerRightThrough(int lastPage) {
    for (int page = 1; page <= lastPage; ++page) AnswerRight(page);
  }
  // A wrong option of the page.
  int WrongOption(int page) const { return kRightOption[page - 1] == 1 ? 2 : 1; }

  // The numbers of the windows that exist and are visible.
  std::vector<int> VisibleWindows() {
    std::vector<int> visible;
    for (int number = 1; number <= quiz::kFormCount; ++number)
      if (registry.HasInstance(static_cast<quiz::FormId>(number)) && Window(number).Visible())
        visible.push_back(number);
    return visible;
  }

  forms::Program& program = test_support::TheProgram();
  quiz::PageRegistry registry;
};

}  // namespace quiz_tests
