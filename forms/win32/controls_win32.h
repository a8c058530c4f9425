#pragma once
// The Win32 controls behind the forms layer's controls, one class per kind,
// and the factory that makes a control from its layout row. The system's
// own classes do the work where they can: a command button is a BUTTON that
// the layer draws itself, an option a radio BUTTON, a label a STATIC; a
// picture box is a window class of the layer's own. The form that owns the
// controls passes on to them what Windows tells it about them (clicks,
// drawing, colours).

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "forms/form.h"
#include "forms/layout.h"
#include "forms/win32/bitmap_win32.h"

namespace forms::win32 {

class Control {
 public:
  explicit Control(const ControlLayout& layout) : layout_(layout) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  std::string_view Name() const { return layout_.name; }
  HWND Handle() const { return handle_; }
  // Makes the control's window as a child of parent; once, from
  // MakeControl.
  void Create(HWND parent, int id, HFONT font, bool startsGroup);

  // Whether Tab stops at the control. Not the window's WS_TABSTOP, which a
  // radio button drops when another of its group is picked: Tab here visits
  // every option, picked or not.
  virtual bool TakesFocus() const { return true; }
  // Sets up dc for the control's text as the control draws it: text colour,
  // background colour and whether the background is filled.
  virtual void PrepareText(HDC dc) const;
  virtual bool CentresText() const { return false; }
  // Draws the whole control, frame included, into dc with its top-left
  // corner at (0, 0): what a snapshot of it shows.
  virtual void DrawInto(HDC dc) const;
  // The control's BN_CLICKED and WM_DRAWITEM, passed on by its form.
  virtual void Clicked() {}
  virtual void DrawItem(const DRAWITEMSTRUCT& item) const { (void)item; }

 protected:
  // The window class and styles that make the control's window.
  struct WindowKind {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle = 0;
    void* owner = nullptr;  // CreateWindowExW's last argument
  };
  virtual WindowKind Kind() = 0;

  const ControlLayout& Layout() const { return layout_; }
  HFONT Font() const { return font_; }

 private:
  const ControlLayout& layout_;
  HWND handle_ = nullptr;
  HFONT font_ = nullptr;  // owned by the form
};

class CommandButton final : public Control {
 public:
  CommandButton(const ControlLayout& layout, std::function<void()> onClick);

  void PrepareText(HDC dc) const override;
  bool CentresText() const override;
  void DrawInto(HDC dc) const override;
  void Clicked() override { onClick_(); }
  void DrawItem(const DRAWITEMSTRUCT& item) const override;

 protected:
  WindowKind Kind() override;

 private:
  std::wstring caption_;
  std::function<void()> onClick_;
};

class LabelControl final : public Control, public forms::Label {
 public:
  explicit LabelControl(const ControlLayout& layout) : Control(layout), caption_(layout.caption) {}

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view text) override;
  bool TakesFocus() const override { return false; }
  bool CentresText() const override;

 protected:
  WindowKind Kind() override;

 private:
  std::string caption_;
};

class OptionControl final : public Control, public forms::OptionButton {
 public:
  using Control::Control;

  bool Value() const override;

 protected:
  WindowKind Kind() override;
};

// Shows its bitmap 1:1 from the top-left corner of its inside, cut at the
// inside's edges, on the button face where the bitmap does not reach; with
// a sunken border the 2-pixel edge frames the inside.
class PictureBox final : public Control {
 public:
  explicit PictureBox(const ControlLayout& layout);

  void DrawInto(HDC dc) const override;
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 protected:
  WindowKind Kind() override;

 private:
  bool Sunken() const { return Layout().border == Border::Sunken; }
  // The box's window rectangle, border included, from (0, 0).
  RECT Whole() const;
  void PaintEdge(HDC dc) const;
  void PaintInside(HDC dc, RECT inside) const;

  std::optional<Bitmap24> picture_;
};

// Makes the control that a layout row describes as a child of parent, with
// the given id and font (nullptr: the system's). startsGroup
// marks the first control of a group of options, and the first control
// after one. onClick runs when a command button is clicked.
std::unique_ptr<Control> MakeControl(const ControlLayout& row, HWND parent, int id, HFONT font,
                                     bool startsGroup, std::function<void()> onClick);

// The picture boxes' window class, registered once for the program.
ATOM RegisterPictureBoxClass(HINSTANCE instance);
inline constexpr wchar_t kPictureBoxClass[] = L"FormsPictureBox";

}  // namespace forms::win32
