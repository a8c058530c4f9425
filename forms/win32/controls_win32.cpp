/*
 * Wraps each kind of form control in a child window. MakeControl constructs the object, then calls
 * Create, which makes the window from the subclass's Kind(). Each control keeps a reference to its
 * layout row, not a copy, so the row must outlive it. The owning form passes BN_CLICKED and
 * WM_DRAWITEM on to Clicked and DrawItem, and DrawInto renders a control for snapshots. PictureBox
 * answers its own window messages through HandleMessage, and Kind() passes the box itself to
 * CreateWindowExW.
 */
#include "forms/win32/controls_win32.h"

#include "forms/runtime_error.h"
#include "forms/win32/handles_win32.h"
#include "forms/win32/runtime_win32.h"
#include "forms/win32/text_win32.h"
#include "forms/win32/window_procedure_win32.h"

namespace forms::win32 {
namespace {

// Every control stays within its own rectangle where siblings overlap, so
// that the stacking order decides what shows.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

// A command button's caption: one line, in the middle both ways.
constexpr UINT kCaptionFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// The gap between a command button's edge and its focus rectangle.
constexpr int kFocusInset = 4;

COLORREF TextColourOf(TextColour colour) {
  // Only the WindowText choice follows the system colour; any other value draws black.
  return colour == TextColour::WindowText ? GetSysColor(COLOR_WINDOWTEXT) : RGB(0, 0, 0);
}

}  // namespace

void Control::Create(HWND parent, int id, HFONT font, bool startsGroup) {
  const WindowKind kind = Kind();
  const TwipRect& rect = layout_.rect;
  // Twips are converted to pixels here. The id goes in the HMENU slot, which a child window uses
  // as its control id. kind.owner becomes the creation parameter.
  handle_ = CheckedHandle(
      CreateWindowExW(kind.extendedStyle, kind.windowClass, ToUtf16(layout_.caption).c_str(),
                      kChildStyle | kind.style | (startsGroup ? WS_GROUP : 0), TwipsToPixels(rect.left),
                      TwipsToPixels(rect.top), TwipsToPixels(rect.width), TwipsToPixels(rect.height), parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                      kind.owner),
      "CreateWindowExW");
  font_ = font;
  // FALSE asks for no immediate redraw. A null font leaves the control on the system's default.
  if (font_ != nullptr) SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

void Control::PrepareText(HDC dc) const {
  SetTextColor(dc, TextColourOf(layout_.textColour));
  SetBkColor(dc, ButtonFace());
  // OPAQUE fills each character cell with the button face behind the text.
  SetBkMode(dc, OPAQUE);
}

void Control::DrawInto(HDC dc) const {
  // Asks the window to paint its frame, background, inside and children into dc, exactly as on
  // screen.
  SendMessageW(handle_, WM_PRINT, reinterpret_cast<WPARAM>(dc),
               PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
}

// Command buttons --------------------------------------------------------

CommandButton::CommandButton(const ControlLayout& layout, std::function<void()> onClick)
    : Control(layout), caption_(ToUtf16(layout.caption)), onClick_(std::move(onClick)) {}

// BS_OWNERDRAW makes the system send WM_DRAWITEM, which the form passes to DrawItem.
Control::WindowKind CommandButton::Kind() { return {L"BUTTON", BS_OWNERDRAW | WS_TABSTOP}; }

void CommandButton::PrepareText(HDC dc) const {
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkMode(dc, TRANSPARENT);  // on the face already drawn
}

// Derived from the drawing format, so the answer cannot drift from what is drawn.
bool CommandButton::CentresText() const { return (kCaptionFormat & DT_CENTER) != 0; }

void CommandButton::DrawItem(const DRAWITEMSTRUCT& item) const {
  RECT face = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
  RECT text = item.rcItem;
  // A pressed button shifts its caption down and right by one pixel, so it moves with the sunken
  // face.
  if (pressed) OffsetRect(&text, 1, 1);
  // With no font set, the stock GUI font stands in.
  const ScopedSelection font(item.hDC, Font() != nullptr ? Font() : GetStockObject(DEFAULT_GUI_FONT));
  PrepareText(item.hDC);
  DrawTextW(item.hDC, caption_.c_str(), static_cast<int>(caption_.size()), &text, kCaptionFormat);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = item.rcItem;
    // Inset 4 on each side: a 75×23 button gets its focus rectangle from (4,4) to (71,19).
    InflateRect(&focus, -kFocusInset, -kFocusInset);
    DrawFocusRect(item.hDC, &focus);
  }
}

void CommandButton::DrawInto(HDC dc) const {
  // Builds the same DRAWITEMSTRUCT that WM_DRAWITEM would carry, with the pushed and focus state
  // read now, so a snapshot matches the button on screen.
  DRAWITEMSTRUCT item{};
  item.CtlType = ODT_BUTTON;
  item.hwndItem = Handle();
  item.hDC = dc;
  GetClientRect(Handle(), &item.rcItem);
  if (SendMessageW(Handle(), BM_GETSTATE, 0, 0) & BST_PUSHED) item.itemState |= ODS_SELECTED;
  if (GetFocus() == Handle()) item.itemState |= ODS_FOCUS;
  DrawItem(item);
}

// Labels -----------------------------------------------------------------

Control::WindowKind LabelControl::Kind() { return {L"STATIC", SS_CENTER | SS_NOPREFIX}; }

void LabelControl::SetCaption(std::string_view text) {
  // The text is stored as given, so Caption() returns it unchanged.
  caption_ = text;
  CheckCall(SetWindowTextW(Handle(), ToUtf16(caption_).c_str()), "SetWindowTextW");
}

bool LabelControl::CentresText() const {
  // Reads the live style; SS_TYPEMASK isolates the alignment type from the other style bits.
  return (GetWindowLongW(Handle(), GWL_STYLE) & SS_TYPEMASK) == SS_CENTER;
}

// Option buttons ---------------------------------------------------------

Control::WindowKind OptionControl::Kind() { return {L"BUTTON", BS_AUTORADIOBUTTON | WS_TABSTOP}; }

// Both unchecked and indeterminate count as false.
bool OptionControl::Value() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

// Picture boxes ----------------------------------------------------------

PictureBox::PictureBox(const ControlLayout& layout) : Control(layout) {
  // An empty picture leaves the box showing only the button face.
  if (layout.picture.empty()) return;
  picture_ = Bitmap24::FromFile(layout.picture);
  // Raised from the constructor, before any window exists.
  if (!picture_) RaiseInvalidPicture(layout.name);
}

Control::WindowKind PictureBox::Kind() {
  // WS_EX_CLIENTEDGE reserves the non-client border that PaintEdge draws into.
  return {kPictureBoxClass, WS_TABSTOP, Sunken() ? DWORD{WS_EX_CLIENTEDGE} : 0, this};
}

RECT PictureBox::Whole() const {
  RECT whole;
  GetWindowRect(Handle(), &whole);
  // The screen rectangle is shifted to start at (0,0), keeping the border in its size.
  OffsetRect(&whole, -whole.left, -whole.top);
  return whole;
}

void PictureBox::PaintEdge(HDC dc) const {
  RECT whole = Whole();
  DrawEdge(dc, &whole, EDGE_SUNKEN, BF_RECT);
}

void PictureBox::PaintInside(HDC dc, RECT inside) const {
  FillRect(dc, &inside, ButtonFaceBrush());
  if (picture_) picture_->Draw(dc, inside.left, inside.top);
}

void PictureBox::DrawInto(HDC dc) const {
  RECT inside;
  GetClientRect(Handle(), &inside);
  // Half of the width difference between window and inside: 100 wide with a 96-pixel inside gives
  // 2; with no border, 0.
  const int border = (Whole().right - inside.right) / 2;
  if (Sunken()) PaintEdge(dc);
  OffsetRect(&inside, border, border);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
  PaintInside(dc, inside);
  // SaveDC and RestoreDC remove the clip again, so the caller's dc is left as it was.
  RestoreDC(dc, saved);
}

LRESULT PictureBox::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      // Client coordinates already start inside the border, so no offset is needed here.
      const PaintDc dc(window);
      RECT inside;
      GetClientRect(window, &inside);
      PaintInside(dc.get(), inside);
      return 0;
    }
    case WM_NCPAINT: {
      // Without a sunken border, the default non-client handling runs.
      if (!Sunken()) break;
      const WindowDc dc(window, true);
      PaintEdge(dc.get());
      return 0;
    }
    case WM_ERASEBKGND:
      // Reporting the background as erased stops the system filling it before WM_PAINT paints it
      // again.
      return 1;  // WM_PAINT fills the whole inside
    case WM_LBUTTONDOWN:
      SetFocus(window);  // a click gives a picture box the focus, as Tab does
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

ATOM RegisterPictureBoxClass(HINSTANCE instance) {
  return RegisterOwnedClass<PictureBox>(instance, kPictureBoxClass, nullptr, nullptr);
}

// The factory ------------------------------------------------------------

std::unique_ptr<Control> MakeControl(const ControlLayout& row, HWND parent, int id, HFONT font,
                                     bool startsGroup, std::function<void()> onClick) {
  std::unique_ptr<Control> control;
  switch (row.kind) {
    case ControlKind::CommandButton:
      control = std::make_unique<CommandButton>(row, std::move(onClick));
      break;
    case ControlKind::Label:
      control = std::make_unique<LabelControl>(row);
      break;
    case ControlKind::OptionButton:
      control = std::make_unique<OptionControl>(row);
      break;
    case ControlKind::PictureBox:
      control = std::make_unique<PictureBox>(row);
      break;
  }
  // Create runs after construction because it calls the virtual Kind(), which would not dispatch
  // to the subclass from a base constructor.
  control->Create(parent, id, font, startsGroup);
  return control;
}

}  // namespace forms::win32
