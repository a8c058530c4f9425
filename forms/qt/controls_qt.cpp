/*
 * Builds the Qt widget behind each control row of a form layout. MakeControl lets MakeWidget pick
 * the widget class by kind, then sets its object name (the name Form::Impl finds it by), its font,
 * and its twip rectangle turned into pixels. Command buttons pass their clicked signal on to the
 * onClick callback. Picture boxes decode their bitmap once, when they are made, and paint it
 * themselves.
 */
#include "forms/qt/controls_qt.h"

#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "forms/runtime_error.h"

namespace forms::qt {

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

namespace {

// Points to pixels at 96 dpi: 14.25 pt is 19 px, 20.25 pt is 27 px.
QFont MakeFont(const Font& font) {
  QFont qfont(ToQString(font.face));
  qfont.setPixelSize(static_cast<int>(std::lround(font.points * 96 / 72)));
  qfont.setBold(font.bold);
  return qfont;
}

QImage DecodePicture(const ControlLayout& layout) {
  // An empty span gives a null image, which paintEvent leaves as background only; bytes that do
  // not decode raise the invalid-picture error instead.
  if (layout.picture.empty()) return {};
  QImage image = QImage::fromData(layout.picture.data(), static_cast<int>(layout.picture.size()), "BMP");
  if (image.isNull()) RaiseInvalidPicture(layout.name);
  return image;
}

QWidget* MakeWidget(const ControlLayout& layout, QWidget* window, const std::function<void()>& onClick) {
  switch (layout.kind) {
    case ControlKind::CommandButton: {
      auto* button = new QPushButton(ToQString(layout.caption), window);
      button->setAutoDefault(false);
      // The lambda holds its own copy of onClick, and the button is the connection's context, so
      // the connection ends with the button.
      QObject::connect(button, &QPushButton::clicked, button, [onClick] { onClick(); });
      return button;
    }
    case ControlKind::Label: {
      auto* label = new LabelWidget(window);
      label->setTextFormat(Qt::PlainText);
      label->setText(ToQString(layout.caption));
      label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      label->setAutoFillBackground(true);  // opaque: fills its rectangle
      // WindowText keeps the palette's own text colour; only Black overrides it.
      if (layout.textColour == TextColour::Black) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
      }
      return label;
    }
    case ControlKind::OptionButton: {
      // An opaque square; its caption lies beyond the control's width, so
      // only the circle shows.
      auto* option = new OptionWidget(window);
      option->setText(ToQString(layout.caption));
      option->setAutoFillBackground(true);
      return option;
    }
    case ControlKind::PictureBox: {
      auto* box = new PictureBoxWidget(window, DecodePicture(layout));
      if (layout.border == Border::Sunken) box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
      box->setFocusPolicy(Qt::StrongFocus);
      return box;
    }
  }
  return nullptr;
}

}  // namespace

PictureBoxWidget::PictureBoxWidget(QWidget* parent, QImage picture)
    : QFrame(parent), picture_(std::move(picture)) {
  setAutoFillBackground(true);
}

void PictureBoxWidget::paintEvent(QPaintEvent* event) {
  // The frame and the auto-filled background are drawn first, so the bitmap lands on top of them.
  QFrame::paintEvent(event);
  if (picture_.isNull()) return;
  QPainter painter(this);
  const QRect inside = contentsRect();
  // The clip keeps a bitmap larger than the inside from painting over a sunken border.
  painter.setClipRect(inside);
  painter.drawImage(inside.topLeft(), picture_);
}

QWidget* MakeControl(const ControlLayout& layout, QWidget* window, const std::function<void()>& onClick) {
  QWidget* control = MakeWidget(layout, window, onClick);
  control->setObjectName(ToQString(layout.name));
  if (layout.font != nullptr) control->setFont(MakeFont(*layout.font));
  // For example, 1207 twips is (1207+7)/15 = 80 px, and 1208 twips is 81 px.
  control->setGeometry(TwipsToPixels(layout.rect.left), TwipsToPixels(layout.rect.top),
                       TwipsToPixels(layout.rect.width), TwipsToPixels(layout.rect.height));
  return control;
}

}  // namespace forms::qt
