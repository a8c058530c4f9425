// What the learner waits for, measured: the quiz's first window, next to a
// bare Qt window with the same widgets (start-up should cost no more than
// the first page itself needs), and a page turn, from the press of "Далее"
// with the right option picked to the next window drawn, which should take
// well under a frame (16 ms). Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <string>

#include "assets/pictures.h"
#include "forms/learner.h"
#include "forms/program.h"
#include "quiz/answer_key.h"
#include "quiz/page_registry.h"

namespace {

forms::Program* g_program = nullptr;

forms::Form& Window(quiz::PageRegistry& registry, int number) {
  return registry.SharedInstance(static_cast<quiz::FormId>(number));
}

// Picks the option that the answer key marks right on the page.
void PickRightOption(quiz::PageRegistry& registry, int page) {
  const quiz::AnswerKey& key = quiz::AnswerKeyOf(page);
  for (std::size_t option = 0; option < key.size(); ++option)
    if (key[option].right)
      forms::learner::PickOption(Window(registry, page), "Option" + std::to_string(option + 1));
}

void QuizFirstWindow(benchmark::State& state) {
  for (auto _ : state) {
    quiz::PageRegistry registry;
    g_program->Start(registry.SharedInstance(quiz::FormId::Form1));
    QApplication::processEvents();
  }
}
BENCHMARK(QuizFirstWindow)->Unit(benchmark::kMillisecond);

// The same widgets and picture as the first page, made with Qt alone.
void BareQtWindow(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.resize(619, 145);
    const QImage picture =
        QImage::fromData(assets::question01.data(), static_cast<int>(assets::question01.size()), "BMP");
    auto* box = new QLabel(&window);
    box->setPixmap(QPixmap::fromImage(picture));
    box->setGeometry(8, 8, 601, 97);
    for (int x : {80, 176, 272}) (new QRadioButton(&window))->setGeometry(x, 53, 17, 17);
    auto* next = new QPushButton(QStringLiteral("Далее"), &window);
    next->setFont(QFont(QStringLiteral("Times New Roman"), 14));
    next->setGeometry(280, 112, 81, 33);
    auto* mark = new QLabel(&window);
    mark->setFont(QFont(QStringLiteral("Times New Roman"), 20, QFont::Bold));
    mark->setGeometry(224, 104, 49, 33);
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BareQtWindow)->Unit(benchmark::kMillisecond);

// One page turn per iteration, timed from the press of "Далее" on the page
// to the next window drawn. Untimed, each iteration starts a fresh run and
// answers the pages before this one right, as a learner would have.
void PageTurn(benchmark::State& state, int page) {
  for (auto _ : state) {
    state.PauseTiming();
    std::optional<quiz::PageRegistry> registry(std::in_place);
    g_program->Start(Window(*registry, 1));
    for (int earlier = 1; earlier < page; ++earlier) {
      PickRightOption(*registry, earlier);
      forms::learner::ClickCommand(Window(*registry, earlier), "Command1");
    }
    PickRightOption(*registry, page);
    QApplication::processEvents();
    state.ResumeTiming();

    forms::learner::ClickCommand(Window(*registry, page), "Command1");
    QApplication::processEvents();

    state.PauseTiming();
    forms::EndProgram();
    registry.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}
// A question page to the next one, which loads with its picture and figure.
BENCHMARK_CAPTURE(PageTurn, QuestionPage, 1)->Unit(benchmark::kMillisecond);
// The last page to the result window, which loads and reads every page's count.
BENCHMARK_CAPTURE(PageTurn, LastPage, 10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  forms::Program program(argc, argv);
  g_program = &program;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
