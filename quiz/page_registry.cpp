/*
 * Creates each window lazily in the cell at its form number minus one. Form11 becomes a
 * ResultPage, and every other id becomes a QuestionPage for that page number.
 */
#include "quiz/page_registry.h"

#include "quiz/question_page.h"
#include "quiz/result_page.h"

namespace quiz {

PageRegistry::PageRegistry() = default;
PageRegistry::~PageRegistry() = default;

forms::Form& PageRegistry::SharedInstance(FormId id) {
  std::unique_ptr<forms::Form>& cell = cells_[static_cast<std::size_t>(FormNumber(id) - 1)];
  if (!cell) {
    if (id == FormId::Form11)
      cell = std::make_unique<ResultPage>(*this);
    else
      cell = std::make_unique<QuestionPage>(*this, FormNumber(id));
  }
  return *cell;
}

// Only checks the cell; unlike SharedInstance, it never creates a window.
bool PageRegistry::HasInstance(FormId id) const {
  return cells_[static_cast<std::size_t>(FormNumber(id) - 1)] != nullptr;
}

}  // namespace quiz
