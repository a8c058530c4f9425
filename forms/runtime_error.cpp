/*
 * Builds the runtime's numbered errors. Each Raise function throws a RuntimeError with a fixed
 * number and description. InternalError returns its error without throwing it, so a caller can
 * either throw it or keep it. message() joins the number and the description into the text the
 * learner reads.
 */
#include "forms/runtime_error.h"

namespace forms {

RuntimeError::RuntimeError(int number, const std::string& description)
    : std::runtime_error(description), number_(number) {}

std::string RuntimeError::message() const {
  return "Ошибка выполнения " + std::to_string(number_) + ": " + what();
}

void RaiseOverflow() { throw RuntimeError(6, "переполнение"); }

void RaiseDivisionByZero() { throw RuntimeError(11, "деление на ноль"); }

void RaiseControlNotFound(std::string_view formName, std::string_view controlName) {
  // For error 730, both names are put into the description as given, so message() shows them to
  // the learner.
  throw RuntimeError(730, "в окне " + std::string(formName) + " нет элемента " + std::string(controlName));
}

void RaiseInvalidPicture(std::string_view controlName) {
  throw RuntimeError(481, "неверный рисунок в " + std::string(controlName));
}

RuntimeError InternalError(std::string_view detail) {
  return RuntimeError(51, "внутренняя ошибка: " + std::string(detail));
}

void RaiseInternalError(std::string_view detail) { throw InternalError(detail); }

}  // namespace forms
