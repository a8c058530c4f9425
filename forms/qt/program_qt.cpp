#include <QApplication>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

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

// The value after a command-line option as Qt reads it ("-name value" or
// "--name value"); none when the option is absent.
std::optional<std::string> OptionValue(int argc, char** argv, const char* name) {
  for (int i = 1; i + 1 < argc; ++i) {
    const char* arg = argv[i];
    if (std::strncmp(arg, "--", 2) == 0) ++arg;
    if (arg[0] == '-' && std::strcmp(arg + 1, name) == 0) return std::string(argv[i + 1]);
  }
  return std::nullopt;
}

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The platform the user asked Qt for: a -platform argument wins over
// QT_QPA_PLATFORM; empty when Qt is left to choose.
std::string RequestedPlatform(int argc, char** argv) {
  return OptionValue(argc, argv, "platform").value_or(EnvironmentValue("QT_QPA_PLATFORM"));
}

// Wayland lets no program place its own windows, so there Qt cannot centre
// them. Where an X display is at hand as well (XWayland), Qt would still
// try Wayland first; unless the user chose a platform, the windows go
// through X instead, with Wayland as the fallback.
void PreferX11UnderWayland(int argc, char** argv) {
  if (RequestedPlatform(argc, argv).empty() && !EnvironmentValue("DISPLAY").empty())
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// The one line that explains a failed start: which display or platform
// could not be opened.
std::string StartFailure(int argc, char** argv) {
  const std::string program =
      argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("The program");
  const std::string platform = RequestedPlatform(argc, argv);
  const std::string needs = program + " needs a graphical desktop, but ";
  if (!platform.empty() && !platform.starts_with("xcb"))
    return needs + "Qt could not open one through the platform \"" + platform + "\".";
  const std::string display = OptionValue(argc, argv, "display").value_or(EnvironmentValue("DISPLAY"));
  if (display.empty()) return needs + "no display is set (DISPLAY is empty).";
  return needs + "could not open the display \"" + display + "\".";
}

// Watches Qt's messages while QApplication is being made. Qt ends a start
// that finds no usable platform with a fatal message, which suggests
// reinstalling, and abort(); instead, the learner reads one line naming the
// display and the process ends with status 1. Qt's other messages from the
// start are held back meanwhile and passed on once the start has succeeded.
class StartWatch {
 public:
  StartWatch(int argc, char** argv) {
    PreferX11UnderWayland(argc, argv);
    State& state = TheState();
    state.failure = StartFailure(argc, argv);
    state.previous = qInstallMessageHandler(&Handle);
  }
  StartWatch(const StartWatch&) = delete;
  StartWatch& operator=(const StartWatch&) = delete;

  void Succeeded() {
    State& state = TheState();
    qInstallMessageHandler(state.previous);
    std::vector<Held> held;
    {
      const std::lock_guard lock(state.mutex);
      held.swap(state.held);
    }
    for (const Held& message : held) {
      const QMessageLogContext context(message.file.c_str(), message.line, message.function.c_str(),
                                       message.category.c_str());
      state.previous(message.type, context, message.text);
    }
  }

 private:
  struct Held {
    QtMsgType type;
    std::string file;
    int line;
    std::string function;
    std::string category;
    QString text;
  };
  struct State {
    std::string failure;
    QtMessageHandler previous = nullptr;
    std::mutex mutex;  // Qt may report from its own threads
    std::vector<Held> held;
  };
  static State& TheState() {
    static State state;
    return state;
  }

  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    State& state = TheState();
    if (type == QtFatalMsg) {
      std::fprintf(stderr, "%s\n", state.failure.c_str());
      std::_Exit(1);
    }
    const auto orEmpty = [](const char* s) { return std::string(s != nullptr ? s : ""); };
    const std::lock_guard lock(state.mutex);
    state.held.push_back({type, orEmpty(context.file), context.line, orEmpty(context.function),
                          orEmpty(context.category), text});
  }
};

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
  Impl(int& argc, char** argv) : start(argc, argv), application(argc, argv) {
    start.Succeeded();
    SetLook(application);
  }
  StartWatch start;  // made first: it watches QApplication being made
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
