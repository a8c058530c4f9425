// How long the quiz takes to put its first window on the screen, next to a
// bare Qt window with the same widgets: start-up should cost no more than
// the first page itself needs. Run with QT_QPA_PLATFORM=offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "assets/pictures.h"
#include "forms/program.h"
#include "quiz/page_registry.h"

namespace {

forms::Program* g_program = nullptr;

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

}  // namespace

int main(int argc, char** argv) {
  forms::Program program(argc, argv);
  g_program = &program;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
