#include <QCloseEvent>
#include <QScreen>
#include <algorithm>

#include "forms/qt/controls_qt.h"
#include "forms/qt/form_impl.h"
#include "forms/qt/frame_xcb.h"
#include "forms/qt/runtime_qt.h"
#include "forms/runtime_error.h"

namespace forms {
namespace qt {

FormWindow::FormWindow(const FormLayout& layout) {
  setObjectName(ToQString(layout.name));
  setWindowTitle(ToQString(layout.caption));
  resize(TwipsToPixels(layout.clientWidth), TwipsToPixels(layout.clientHeight));
  // Ending the program is the runtime's decision (WindowClosedByLearner),
  // not Qt's.
  setAttribute(Qt::WA_QuitOnClose, false);
  Runtime().windows.push_back(this);
}

FormWindow::~FormWindow() { std::erase(Runtime().windows, this); }

void FormWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  WindowClosedByLearner(*this);
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  LogVisibility(true);
}

void FormWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  LogVisibility(false);
}

void FormWindow::LogVisibility(bool shown) {
  if (auto* log = Runtime().visibilityLog) log->push_back({objectName().toStdString(), shown});
}

namespace {

// Indexes of the layout's controls by rising tab index.
std::vector<std::size_t> TabOrderOf(const FormLayout& layout) {
  std::vector<std::size_t> order(layout.controls.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&layout](std::size_t a, std::size_t b) {
    return layout.controls[a].tabIndex < layout.controls[b].tabIndex;
  });
  return order;
}

}  // namespace
}  // namespace qt

using qt::TabOrderOf;

Form::Impl::Impl(Form& owner, const FormLayout& layout) : form(owner), window(layout) {
  // Qt's focus chain follows the order in which controls join the window,
  // so they are made in tab order; the stacking then comes from raising
  // them from the bottom of the layout's list up.
  controls.resize(layout.controls.size());
  for (std::size_t index : TabOrderOf(layout)) {
    const ControlLayout& row = layout.controls[index];
    const std::string_view name = row.name;
    QWidget* control = qt::MakeControl(
        row, &window, [this, name] { qt::RunHandler([this, name] { form.HandleClick(name); }); });
    controls[index] = {name, control};
  }
  for (auto it = controls.rbegin(); it != controls.rend(); ++it) it->second->raise();
}

QWidget& Form::Impl::Control(std::string_view name) const {
  for (const auto& [controlName, widget] : controls)
    if (controlName == name) return *widget;
  RaiseControlNotFound(form.Layout().name, name);
}

std::vector<QWidget*> Form::Impl::TabOrder() const {
  std::vector<QWidget*> widgets;
  for (std::size_t index : TabOrderOf(form.Layout())) widgets.push_back(controls[index].second);
  return widgets;
}

void Form::Impl::FocusFirstControl() {
  for (QWidget* control : TabOrder()) {
    if (control->focusPolicy() & Qt::TabFocus) {
      control->setFocus(Qt::ActiveWindowFocusReason);
      return;
    }
  }
}

void Form::Impl::CentreOnScreen() {
  // The whole window, frame included, is centred; the client area is what
  // Qt places.
  const QMargins frame = qt::ExpectedFrameMargins(window);
  QRect whole(QPoint(), window.size().grownBy(frame));
  whole.moveCenter(window.screen()->availableGeometry().center());
  window.setGeometry(whole.marginsRemoved(frame));
}

bool Form::Impl::IsVisible() const { return window.isVisible(); }

void Form::Impl::ShowAndActivate() {
  window.show();
  window.activateWindow();
}

void Form::Impl::Hide() { window.hide(); }

}  // namespace forms
