/*
 * Computes the grade when the result page loads. It reads each question page's Label2 caption back
 * through the registry, which creates any page that does not exist yet.
 */
#include "quiz/result_page.h"

#include "forms/conversions.h"
#include "forms/program.h"
#include "quiz/layouts.h"
#include "quiz/page_registry.h"

namespace quiz {
namespace {

std::string MarkOf(PageRegistry& registry, int page) {
  return registry.SharedInstance(QuestionForm(page)).LabelNamed("Label2").Caption();
}

}  // namespace

ResultPage::ResultPage(PageRegistry& registry) : forms::Form(ResultPageLayout()), registry_(registry) {}

void ResultPage::HandleLoad() {
  // Pages 1 to 9 are read as doubles. Page 10 is narrowed to 16 bits, so a value outside that
  // range raises the overflow error here.
  for (int page = 1; page <= 9; ++page)
    pageMiss1To9_[static_cast<std::size_t>(page - 1)] = forms::NumberAtStart(MarkOf(registry_, page));
  pageMiss10_ = forms::ToInt16OrOverflow(forms::NumberAtStart(MarkOf(registry_, 10)));

  missTotal_ = pageMiss1To9_[0];  // summed left to right, page 10 last
  for (std::size_t i = 1; i < pageMiss1To9_.size(); ++i) missTotal_ += pageMiss1To9_[i];
  missTotal_ += pageMiss10_;

  grade_ = forms::QuotientTowardZero(20 - missTotal_, 4);
  LabelNamed("Label2").SetCaption(forms::DecimalTextWithSign(grade_));
}

void ResultPage::HandleClick(std::string_view commandName) {
  if (commandName == "Command1") HandleExitClick();
}

void ResultPage::HandleExitClick() { forms::EndProgram(); }

}  // namespace quiz
