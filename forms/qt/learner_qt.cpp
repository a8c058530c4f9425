#include <QTest>

#include "forms/learner.h"
#include "forms/qt/form_impl.h"

namespace forms::learner {

void PickOption(Form& form, std::string_view optionName) {
  QWidget& option = PlatformWindow(form).Control(optionName);
  // The circle sits at the left of the control, level with its middle.
  QTest::mouseClick(&option, Qt::LeftButton, {}, QPoint(6, option.height() / 2));
}

void ClickCommand(Form& form, std::string_view commandName) {
  QWidget& button = PlatformWindow(form).Control(commandName);
  QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
}

void CloseFromTitleBar(Form& form) { PlatformWindow(form).window.close(); }

void MoveWindow(Form& form, int x, int y) { PlatformWindow(form).window.move(x, y); }

void ResizeWindow(Form& form, int width, int height) { PlatformWindow(form).window.resize(width, height); }

}  // namespace forms::learner
