#pragma once
// The forms runtime's run-time error. An operation that fails raises it; the
// runtime catches it where it called the program's handler, shows a message
// naming the error and ends the program. The program handles none itself.

#include <stdexcept>
#include <string>
#include <string_view>

namespace forms {

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int number, const std::string& description);

  int number() const { return number_; }
  // The text the learner is shown, e.g. "Ошибка выполнения 6: переполнение".
  std::string message() const;

 private:
  int number_;
};

[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseDivisionByZero();
[[noreturn]] void RaiseControlNotFound(std::string_view formName, std::string_view controlName);
// A picture box's bitmap that cannot be shown.
[[noreturn]] void RaiseInvalidPicture(std::string_view controlName);

// A failure inside the runtime itself, such as a call into the system that
// failed; detail says which.
RuntimeError InternalError(std::string_view detail);
[[noreturn]] void RaiseInternalError(std::string_view detail);

}  // namespace forms
