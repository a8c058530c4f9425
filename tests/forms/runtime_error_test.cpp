// A run-time error raised in a handler: the runtime shows a message naming
// it and ends the program.
#include <gtest/gtest.h>

#include "forms/conversions.h"
#include "forms/form.h"
#include "forms/learner.h"
#include "forms/runtime_error.h"
#include "tests/support/runtime.h"

namespace {

constexpr forms::FormLayout kEmptyLayout{
    .name = "Broken", .caption = "Broken", .clientWidth = 1500, .clientHeight = 1500};

class OverflowingForm final : public forms::Form {
 public:
  OverflowingForm() : forms::Form(kEmptyLayout) {}

 protected:
  void HandleLoad() override { forms::ToInt16OrOverflow(40000); }
};

TEST(RuntimeError, ShowsItsMessageAndEndsTheProgram) {
  forms::Program& program = test_support::TheProgram();
  OverflowingForm form;
  std::string message;
  forms::learner::AcknowledgeNextMessage(&message);
  program.Start(form);
  EXPECT_EQ(message, "Ошибка выполнения 6: переполнение");
  EXPECT_TRUE(program.HasEnded());
  EXPECT_FALSE(form.Visible());
}

TEST(RuntimeError, MissingControlIsARunTimeError) {
  OverflowingForm form;
  EXPECT_THROW(form.LabelNamed("Label2"), forms::RuntimeError);
}

}  // namespace
