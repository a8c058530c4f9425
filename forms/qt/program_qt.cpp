#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>

#include "forms/form.h"
#include "forms/program.h"
#include "forms/qt/runtime_qt.h"
#include "forms/runtime_error.h"

namespace forms {
namespace {

// The system's button-face colour, the background of every window and
// control that sets none of its own; the built-in pictures share it.
constexpr QRgb kButtonFace = qRgb(221, 221, 221);

// Classic look, on a button-face background.
void SetLook(QApplication& app) {
  app.setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QPalette palette = app.style()->standardPalette();
  for (auto role : {QPalette::Window, QPalette::Button}) palette.setColor(role, kButtonFace);
  app.setPalette(palette);
  app.setQuitOnLastWindowClosed(false);
}

}  // namespace

namespace qt {

RuntimeState& Runtime() {
  static RuntimeState state;
  return state;
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const RuntimeError& error) {
    QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromStdString(error.message()));
    EndProgram();
  }
}

void WindowClosedByLearner(const QWidget& window) {
  const auto& windows = Runtime().windows;
  const bool anotherVisible = std::any_of(windows.begin(), windows.end(),
                                          [&window](QWidget* w) { return w != &window && w->isVisible(); });
  if (!anotherVisible) EndProgram();
}

}  // namespace qt

struct Program::Impl {
  Impl(int& argc, char** argv) : application(argc, argv) { SetLook(application); }
  QApplication application;
};

Program::Program(int& argc, char** argv) : impl_(std::make_unique<Impl>(argc, argv)) {}

Program::~Program() = default;

void Program::Start(Form& startup) {
  qt::Runtime().ended = false;
  qt::RunHandler([&startup] { startup.Show(); });
}

int Program::Run(Form& startup) {
  Start(startup);
  if (HasEnded()) return 0;  // exit() before the loop runs would be lost
  return QApplication::exec();
}

bool Program::HasEnded() const { return qt::Runtime().ended; }

void EndProgram() {
  qt::Runtime().ended = true;
  for (QWidget* window : qt::Runtime().windows) window->hide();
  QCoreApplication::exit(0);
}

}  // namespace forms
