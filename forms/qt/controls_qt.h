#pragma once
// The Qt widgets behind the forms layer's controls, one class per kind, and
// the factory that makes a control from its layout row.

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <functional>

#include "forms/form.h"
#include "forms/layout.h"

namespace forms::qt {

// The forms layer's texts are UTF-8.
QString ToQString(std::string_view text);

class LabelWidget final : public QLabel, public forms::Label {
 public:
  explicit LabelWidget(QWidget* parent) : QLabel(parent) {}
  std::string Caption() const override { return text().toStdString(); }
  void SetCaption(std::string_view text) override { setText(ToQString(text)); }
};

class OptionWidget final : public QRadioButton, public forms::OptionButton {
 public:
  explicit OptionWidget(QWidget* parent) : QRadioButton(parent) {}
  bool Value() const override { return isChecked(); }
};

// Shows its bitmap 1:1 from the top-left corner of its inside, cut at the
// inside's edges, on its background where the bitmap does not reach.
class PictureBoxWidget final : public QFrame {
 public:
  PictureBoxWidget(QWidget* parent, QImage picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

// Makes the control that a layout row describes, as a child of the window.
// onClick runs when a command button is clicked.
QWidget* MakeControl(const ControlLayout& layout, QWidget* window, const std::function<void()>& onClick);

}  // namespace forms::qt
