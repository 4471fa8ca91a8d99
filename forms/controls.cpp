#include "forms/controls.h"

#include "forms/check.h"

namespace forms {
namespace {

DWORD ChildStyle(const ControlDescription& description) {
  return WS_CHILD | WS_CLIPSIBLINGS | (description.visible ? WS_VISIBLE : 0);
}

COLORREF BackColor(const ControlDescription& description) {
  return description.backColor.value_or(GetSysColor(COLOR_BTNFACE));
}

// The default font, at 8 points: in some languages it is larger, and the captions would not fit.
OwnedFont MakeCaptionFont() {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  font.lfHeight = -11;
  return OwnedFont(Check(CreateFontIndirectW(&font), "CreateFontIndirect"));
}

void SetTextColors(HDC dc, const ControlDescription& description) {
  SetTextColor(dc, description.textColor);
  SetBkColor(dc, BackColor(description));
}

}  // namespace

PictureBox::PictureBox(Application& application, HWND form, const ControlDescription& description)
    : Window(L"", ChildStyle(description), ToPixels(description.twips), form),
      application_(application),
      background_(MakeBrush(BackColor(description))),
      border_(description.borderColor ? MakeBrush(*description.borderColor) : nullptr),
      picture_(description.picture) {}

void PictureBox::SetPicture(const forms::Picture& picture) {
  if (picture_ == picture) return;
  picture_ = picture;
  InvalidateRect(Handle(), nullptr, FALSE);
}

LRESULT PictureBox::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_LBUTTONDOWN:
      SetFocus(Handle());
      SetCapture(Handle());  // Holding the capture is what "pressed" means.
      return 0;
    case WM_LBUTTONUP:
      MouseReleased(ToPoint(lParam));
      return 0;
    case WM_KILLFOCUS:
      if (GetCapture() == Handle()) ReleaseCapture();
      return 0;
    case WM_MOUSEMOVE:
      MouseMoved(wParam, ToPoint(lParam));
      return 0;
    default:
      return Window::OnMessage(message, wParam, lParam);
  }
}

void PictureBox::Paint(HDC dc, const RECT& client) const noexcept {
  picture_.Paint(dc, client, background_.get());
  if (border_) FrameRect(dc, &client, border_.get());
}

void PictureBox::MouseMoved(WPARAM keys, POINT point) {
  if (!IsHitAt(point)) return;
  const auto down = static_cast<unsigned>(keys);
  application_.Raise(mouseMove_,
                     MouseState{.buttons = down & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON),
                                .shiftKeys = down & (MK_SHIFT | MK_CONTROL),
                                .x = point.x,
                                .y = point.y});
}

void PictureBox::MouseReleased(POINT point) {
  if (GetCapture() != Handle()) return;
  ReleaseCapture();
  if (IsHitAt(point)) application_.Raise(click_);
}

// A pressed box also hears of points outside it, and of those where another control covers it.
bool PictureBox::IsHitAt(POINT point) const {
  return ControlAt(GetParent(Handle()), Handle(), point) == Handle();
}

CheckBox::CheckBox(HWND form, const ControlDescription& description)
    : description_(description),
      background_(MakeBrush(BackColor(description))),
      font_(MakeCaptionFont()),
      handle_(MakeWindow(L"Button", description.caption, ChildStyle(description) | BS_AUTOCHECKBOX,
                         ToPixels(description.twips), form)) {
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
}

std::int16_t CheckBox::Value() const {
  return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED ? kChecked : 0;
}

HBRUSH CheckBox::SetColors(HDC dc) const {
  SetTextColors(dc, description_);
  return background_.get();
}

Label::Label(const ControlDescription& description)
    : description_(description),
      background_(MakeBrush(BackColor(description))),
      font_(MakeCaptionFont()) {}

void Label::Paint(HDC dc) const {
  RECT place = ToPixels(description_.twips);
  FillRect(dc, &place, background_.get());
  SetTextColors(dc, description_);
  HGDIOBJ formerFont = SelectObject(dc, font_.get());
  DrawTextW(dc, description_.caption, -1, &place,
            DT_SINGLELINE | (description_.alignment == Alignment::Right ? DT_RIGHT : DT_LEFT));
  SelectObject(dc, formerFont);
}

}  // namespace forms
