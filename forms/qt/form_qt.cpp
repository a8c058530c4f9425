#include <QCloseEvent>
#include <QScreen>
#include <algorithm>

#include "forms/qt/controls_qt.h"
#include "forms/qt/form_impl.h"
#include "forms/qt/runtime_qt.h"
#include "forms/runtime_error.h"

namespace forms {
namespace qt {

FormWindow::FormWindow(const FormLayout& layout) {
  setWindowTitle(QString::fromUtf8(layout.caption.data(),
                                   static_cast<qsizetype>(layout.caption.size())));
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

}  // namespace qt

Form::Impl::Impl(Form& owner, const FormLayout& layout) : form(owner), window(layout) {
  // Qt draws later siblings over earlier ones: create from the bottom up.
  for (auto row = layout.controls.rbegin(); row != layout.controls.rend(); ++row) {
    const std::string_view name = row->name;
    QWidget* control = qt::MakeControl(*row, &window, [this, name] {
      qt::RunHandler([this, name] { form.HandleClick(name); });
    });
    controls.emplace_back(name, control);
  }
  std::reverse(controls.begin(), controls.end());

  const std::vector<QWidget*> tabOrder = TabOrder();
  for (std::size_t i = 1; i < tabOrder.size(); ++i)
    QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

QWidget& Form::Impl::Control(std::string_view name) const {
  for (const auto& [controlName, widget] : controls)
    if (controlName == name) return *widget;
  RaiseControlNotFound(form.Layout().name, name);
}

std::vector<QWidget*> Form::Impl::TabOrder() const {
  const auto& rows = form.Layout().controls;
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&rows](std::size_t a, std::size_t b) {
    return rows[a].tabIndex < rows[b].tabIndex;
  });
  std::vector<QWidget*> widgets;
  for (std::size_t i : order) widgets.push_back(controls[i].second);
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

Form::Form(const FormLayout& layout) : layout_(layout) {}

Form::~Form() = default;

void Form::Load() {
  impl_ = std::make_unique<Impl>(*this, layout_);
  HandleLoad();
}

Form::Impl& PlatformWindow(Form& form) {
  if (!form.impl_) form.Load();
  return *form.impl_;
}

void Form::Show() {
  Impl& impl = PlatformWindow(*this);
  QWidget& window = impl.window;
  if (!impl.shownBefore) {
    impl.shownBefore = true;
    QRect client(QPoint(), window.size());
    client.moveCenter(window.screen()->availableGeometry().center());
    window.setGeometry(client);
  }
  if (window.isVisible()) return;
  window.show();
  window.activateWindow();
  impl.FocusFirstControl();
}

bool Form::Visible() const { return impl_ && impl_->window.isVisible(); }

void Form::SetVisible(bool visible) {
  if (visible) {
    Show();
    return;
  }
  PlatformWindow(*this).window.hide();
}

Label& Form::LabelNamed(std::string_view name) {
  auto* label = dynamic_cast<qt::LabelWidget*>(&PlatformWindow(*this).Control(name));
  if (label == nullptr) RaiseControlNotFound(layout_.name, name);
  return *label;
}

OptionButton& Form::OptionNamed(std::string_view name) {
  auto* option = dynamic_cast<qt::OptionWidget*>(&PlatformWindow(*this).Control(name));
  if (option == nullptr) RaiseControlNotFound(layout_.name, name);
  return *option;
}

}  // namespace forms
