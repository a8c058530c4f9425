#pragma once
// A question page, Form1 to Form10: the learner picks one of three options
// and presses Next ("Далее"). A wrong pick writes its mark and counts a
// miss; the right pick writes the count, shows the next window and hides
// this page, whose mark label keeps the count for the result page.

#include <cstdint>

#include "forms/form.h"
#include "quiz/answer_key.h"

namespace quiz {

class PageRegistry;

class QuestionPage final : public forms::Form {
 public:
  QuestionPage(PageRegistry& registry, int page);

  std::int16_t MissCount() const { return missCount_; }

 protected:
  void HandleLoad() override;
  void HandleClick(std::string_view commandName) override;

 private:
  void HandleNextClick();

  PageRegistry& registry_;
  const int page_;
  const AnswerKey& answerKey_;
  std::int16_t missCount_ = 0;
};

}  // namespace quiz
