// The runtime's run-time error: raised in a handler, it shows a message
// naming it and ends the program; a window that cannot be built raises it.
#include "forms/runtime_error.h"

#include <gtest/gtest.h>

#include "forms/conversions.h"
#include "forms/form.h"
#include "forms/learner.h"
#include "tests/support/runtime.h"

namespace {

// The layout has no controls, so looking up any control by name fails.
constexpr forms::FormLayout kEmptyLayout{
    .name = "Broken", .caption = "Broken", .clientWidth = 1500, .clientHeight = 1500};

class OverflowingForm final : public forms::Form {
 public:
  OverflowingForm() : forms::Form(kEmptyLayout) {}

 protected:
  // 40000 is above the int16 maximum of 32767, so loading this form raises error 6.
  void HandleLoad() override { forms::ToInt16OrOverflow(40000); }
};

TEST(RuntimeError, ShowsItsMessageAndEndsTheProgram) {
  forms::Program& program = test_support::TheProgram();
  OverflowingForm form;
  std::string message;
  // Set up before Start, because the test expects the message once Start returns, so the error is
  // raised while Start loads the form.
  forms::learner::AcknowledgeNextMessage(&message);
  program.Start(form);
  EXPECT_EQ(message, "Ошибка выполнения 6: переполнение");
  EXPECT_TRUE(program.HasEnded());
  // The program ending also leaves the window hidden.
  EXPECT_FALSE(form.Visible());
}

TEST(RuntimeError, MissingControlIsARunTimeError) {
  OverflowingForm form;
  // The lookup raises even though the form was never shown or loaded.
  EXPECT_THROW(form.LabelNamed("Label2"), forms::RuntimeError);
}

// A handler that the runtime calls from the platform's own event delivery
// (a click) may raise too: the error stops at the runtime.
constexpr forms::ControlLayout kOneButton[] = {{.kind = forms::ControlKind::CommandButton,
                                                .name = "Command1",
                                                .rect = {0, 0, 1215, 495},
                                                .caption = "Go"}};
constexpr forms::FormLayout kOneButtonLayout{.name = "Dividing",
                                             .caption = "Dividing",
                                             .clientWidth = 1500,
                                             .clientHeight = 1500,
                                             .controls = kOneButton};

class DividingForm final : public forms::Form {
 public:
  DividingForm() : forms::Form(kOneButtonLayout) {}

 protected:
  void HandleClick(std::string_view) override { forms::QuotientTowardZero(1, 0); }
};

TEST(RuntimeError, RaisedOnAClickShowsItsMessageAndEndsTheProgram) {
  forms::Program& program = test_support::TheProgram();
  DividingForm form;
  // Start succeeds here because loading does not raise. The message is set up afterwards, just
  // before the click that raises.
  program.Start(form);
  std::string message;
  forms::learner::AcknowledgeNextMessage(&message);
  forms::learner::ClickCommand(form, "Command1");
  EXPECT_EQ(message, "Ошибка выполнения 11: деление на ноль");
  EXPECT_TRUE(program.HasEnded());
  EXPECT_FALSE(form.Visible());
}

// A window with one picture box that shows the given bitmap file.
struct OnePictureLayout {
  // box is declared before window, so it is initialized first; window's span points at it.
  explicit OnePictureLayout(std::span<const unsigned char> picture)
      : box{.kind = forms::ControlKind::PictureBox,
            .name = "Picture1",
            .rect = {0, 0, 600, 600},
            .picture = picture},
        window{.name = "Pictured",
               .caption = "Pictured",
               .clientWidth = 1500,
               .clientHeight = 1500,
               .controls = std::span(&box, 1)} {}
  // Copying is deleted because a copy's window.controls would still point at the original's box.
  OnePictureLayout(const OnePictureLayout&) = delete;
  OnePictureLayout& operator=(const OnePictureLayout&) = delete;

  forms::ControlLayout box;
  forms::FormLayout window;
};

TEST(RuntimeError, PictureThatIsNoBitmapIsARunTimeErrorWhenTheWindowLoads) {
  const unsigned char notABitmap[] = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0};
  const OnePictureLayout layout(notABitmap);
  // Building the Form does not check the picture; only Show, which loads the window, raises error
  // 481.
  forms::Form form(layout.window);
  try {
    form.Show();
    ADD_FAILURE() << "the window loaded";
  } catch (const forms::RuntimeError& error) {
    EXPECT_EQ(error.number(), 481);
  }
}

}  // namespace
