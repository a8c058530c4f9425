#pragma once
// The result page, Form11 ("Результат"): when it loads it reads back the
// count that each question page left in its mark label, turns the total
// into the grade (20 - misses) \ 4 and shows it; "Выход" ends the program.

#include <array>
#include <cstdint>

#include "forms/form.h"

namespace quiz {

class PageRegistry;

class ResultPage final : public forms::Form {
 public:
  explicit ResultPage(PageRegistry& registry);

  double MissTotal() const { return missTotal_; }

 protected:
  void HandleLoad() override;
  void HandleClick(std::string_view commandName) override;

 private:
  void HandleExitClick();

  PageRegistry& registry_;
  double missTotal_ = 0;
  std::int32_t grade_ = 0;
  std::array<double, 9> pageMiss1To9_{};  // pages 1 to 9, read as doubles
  std::int16_t pageMiss10_ = 0;           // page 10, read as a 16-bit integer
};

}  // namespace quiz
