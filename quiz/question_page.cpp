#include "quiz/question_page.h"

#include <limits>

#include "forms/conversions.h"
#include "quiz/layouts.h"
#include "quiz/page_registry.h"

namespace quiz {

QuestionPage::QuestionPage(PageRegistry& registry, int page)
    : forms::Form(QuestionPageLayout(page)),
      registry_(registry),
      page_(page),
      answerKey_(AnswerKeyOf(page)) {}

void QuestionPage::HandleLoad() { missCount_ = 0; }

void QuestionPage::HandleClick(std::string_view commandName) {
  if (commandName == "Command1") HandleNextClick();
}

// The three option tests run one after the other, none skipped because an
// earlier one was true; as the options form one group, at most one branch
// runs. After a right branch the later tests read the hidden page's
// options, which are not picked.
void QuestionPage::HandleNextClick() {
  for (std::size_t option = 0; option < kOptionNames.size(); ++option) {
    if (!OptionNamed(kOptionNames[option]).Value()) continue;
    const OptionOutcome& outcome = answerKey_[option];
    if (outcome.right) {
      // The count stands in the label before the next window loads: the
      // result page reads it while page 10 is still on the screen.
      LabelNamed("Label2").SetCaption(forms::DecimalTextWithSign(missCount_));
      const FormId self = QuestionForm(page_);
      registry_.SharedInstance(NextInSequence(self)).Show();
      registry_.SharedInstance(self).SetVisible(false);
    } else {
      LabelNamed("Label2").SetCaption(outcome.wrongMark);
      // The count stops at the largest value the page can hold rather than
      // overflowing: the press still writes its mark and the run goes on.
      if (missCount_ < std::numeric_limits<std::int16_t>::max()) ++missCount_;
    }
  }
}

}  // namespace quiz
