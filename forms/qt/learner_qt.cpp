#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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

void PressTab(Form& form, bool backwards) {
  QWidget& window = PlatformWindow(form).window;
  QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
  QTest::keyClick(target, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                  backwards ? Qt::ShiftModifier : Qt::NoModifier);
}

void CloseFromTitleBar(Form& form) { PlatformWindow(form).window.close(); }

void AcknowledgeNextMessage(std::string* text) {
  // The message box runs its own event loop; the learner acts once it is up.
  QTimer::singleShot(0, [text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    *text = box->text().toStdString();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
}

void MoveWindow(Form& form, int x, int y) {
  QWidget& window = PlatformWindow(form).window;
  window.setGeometry(QRect(QPoint(x, y), window.size()));  // the client area, not the frame
}

void ResizeWindow(Form& form, int width, int height) { PlatformWindow(form).window.resize(width, height); }

}  // namespace forms::learner
