#pragma once
// The Qt window behind a Form: a top-level widget built from the form's
// layout, with its controls by name.

#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/form.h"

namespace forms {

namespace qt {

class FormWindow final : public QWidget {
 public:
  explicit FormWindow(const FormLayout& layout);
  ~FormWindow() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void LogVisibility(bool shown);
};

}  // namespace qt

struct Form::Impl {
  Impl(Form& form, const FormLayout& layout);

  // The control with this layout name; raises the runtime's error if the
  // window has none.
  QWidget& Control(std::string_view name) const;
  // The controls in tab order.
  std::vector<QWidget*> TabOrder() const;
  void FocusFirstControl();
  // Centres the whole window, frame included, on the screen.
  void CentreOnScreen();
  bool IsVisible() const;
  void ShowAndActivate();
  void Hide();

  Form& form;
  qt::FormWindow window;
  std::vector<std::pair<std::string_view, QWidget*>> controls;  // layout order
  bool shownBefore = false;
};

}  // namespace forms
