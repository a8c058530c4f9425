/*
 * Reads back, through Qt, what a form's window and controls are showing (caption, geometry,
 * stacking, focus, colours, font, border, pixels) as plain values for the tests. Each query finds
 * the window through PlatformWindow(form) and a control by name through its Control lookup, then
 * converts Qt's types to PixelRect, TextLook or Image. RecordVisibilityChanges only stores the log
 * pointer in the shared runtime state, for other code to fill.
 */
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QScreen>

#include "forms/probe.h"
#include "forms/qt/form_impl.h"
#include "forms/qt/runtime_qt.h"

namespace forms::probe {
namespace {

PixelRect ToPixelRect(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

// No focused widget gives an empty name, so FocusedControl returns "" instead of failing.
std::string NameOf(const QWidget* widget) {
  return widget == nullptr ? std::string() : widget->objectName().toStdString();
}

}  // namespace

std::string WindowCaption(Form& form) { return PlatformWindow(form).window.windowTitle().toStdString(); }

PixelRect ClientArea(Form& form) { return ToPixelRect(PlatformWindow(form).window.geometry()); }

// Unlike geometry(), frameGeometry() includes the title bar and borders that the window manager
// adds.
PixelRect WindowFrame(Form& form) { return ToPixelRect(PlatformWindow(form).window.frameGeometry()); }

// availableGeometry() leaves out the space that the desktop reserves for panels and taskbars.
PixelRect Screen() { return ToPixelRect(QGuiApplication::primaryScreen()->availableGeometry()); }

PixelRect ControlGeometry(Form& form, std::string_view control) {
  return ToPixelRect(PlatformWindow(form).Control(control).geometry());
}

std::vector<std::string> StackingOrder(Form& form) {
  // A window's children are listed from the bottom of the stacking order up.
  std::vector<std::string> names;
  for (const QObject* child : PlatformWindow(form).window.children())
    if (child->isWidgetType()) names.insert(names.begin(), child->objectName().toStdString());
  return names;
}

std::string FocusedControl(Form& form) { return NameOf(PlatformWindow(form).window.focusWidget()); }

// The mask drops QRgb's alpha byte, leaving plain 0xRRGGBB.
std::uint32_t ButtonFaceRgb() { return QApplication::palette().color(QPalette::Window).rgb() & 0xFFFFFFu; }

void RecordVisibilityChanges(std::vector<VisibilityChange>* log) { qt::Runtime().visibilityLog = log; }

TextLook LookOf(Form& form, std::string_view control) {
  const QWidget& widget = PlatformWindow(form).Control(control);
  const auto* label = qobject_cast<const QLabel*>(&widget);
  // Labels draw their text in the WindowText role and buttons in ButtonText, so the colour is read
  // from the role that the control actually uses.
  const QPalette::ColorRole textRole = label != nullptr ? QPalette::WindowText : QPalette::ButtonText;
  // QFontInfo reports the family that was actually resolved, not the one requested. pixelSize() is
  // -1 for a font sized in points. Any control that is not a label counts as centred.
  return {
      .fontFamily = QFontInfo(widget.font()).family().toStdString(),
      .fontPixels = widget.font().pixelSize(),
      .bold = widget.font().bold(),
      .textRgb = widget.palette().color(textRole).rgb() & 0xFFFFFFu,
      .centred = label == nullptr || (label->alignment() & Qt::AlignHCenter),
      .opaque = widget.autoFillBackground(),
  };
}

int BorderWidth(Form& form, std::string_view control) {
  const auto* frame = qobject_cast<const QFrame*>(&PlatformWindow(form).Control(control));
  // Widgets that are not QFrames, and frames with no shape, report 0.
  return frame != nullptr && frame->frameShape() != QFrame::NoFrame ? frame->frameWidth() : 0;
}

Image Snapshot(Form& form, std::string_view control) {
  // grab() renders the control and its children. RGB32 makes every pixel 0xffRRGGBB, so the mask
  // keeps just the colour.
  const QImage grabbed =
      PlatformWindow(form).Control(control).grab().toImage().convertToFormat(QImage::Format_RGB32);
  Image image{grabbed.width(), grabbed.height(), {}};
  image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
  // Row-major with the top row first: pixel (x, y) is at index y * width + x.
  for (int y = 0; y < grabbed.height(); ++y)
    for (int x = 0; x < grabbed.width(); ++x) image.pixels.push_back(grabbed.pixel(x, y) & 0xFFFFFFu);
  return image;
}

}  // namespace forms::probe
