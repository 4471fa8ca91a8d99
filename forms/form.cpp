#include "forms/form.h"

#include <algorithm>

namespace forms {
namespace {

RECT CenterOnScreen(const FormDescription& description) {
  RECT place = ToPixels({.width = description.width, .height = description.height});
  OffsetRect(&place, (GetSystemMetrics(SM_CXSCREEN) - place.right) / 2,
             (GetSystemMetrics(SM_CYSCREEN) - place.bottom) / 2);
  return place;
}

}  // namespace

HiddenOwner::HiddenOwner(const FormDescription& description)
    : icon_(MakeIcon(description.icon)),
      owner_(MakeWindow(L"Static", description.caption, WS_POPUP, {}, nullptr)) {
  GiveIconTo(Owner());  // Some versions of Alt+Tab show the owner's icon.
}

void HiddenOwner::GiveIconTo(HWND window) const {
  SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_.get()));
}

Form::Form(Application& application, const FormDescription& description)
    : HiddenOwner(description),
      Window(description.caption, WS_POPUP | WS_CLIPCHILDREN, CenterOnScreen(description), Owner()),
      application_(application),
      background_(MakeBrush(description.backColor)),
      picture_(description.picture) {
  GiveIconTo(Handle());

  // Windows puts each new control beneath the earlier ones, which is the description's order.
  std::map<int, HWND> tabStops;
  for (const ControlDescription& control : description.controls) {
    HWND window = AddControl(control);
    if (window && control.visible) tabStops.emplace(control.tabIndex, window);
  }
  for (const auto& [tabIndex, window] : tabStops) tabOrder_.push_back(window);
  if (!tabOrder_.empty()) focusOnReturn_ = tabOrder_.front();
}

void Form::Run() {
  application_.Raise(load_);
  ShowWindow(Handle(), SW_SHOW);

  // Not IsDialogMessage: it tabs in stacking order, and gives Enter, Esc and the arrows a meaning.
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB) {
      MoveFocus(/*backwards=*/GetKeyState(VK_SHIFT) < 0);
    } else {
      if (message.message == WM_MOUSEMOVE) ShareMovement(message);
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

LRESULT Form::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE && IsChild(Handle(), GetFocus())) {
        focusOnReturn_ = GetFocus();
      }
      break;
    case WM_SETFOCUS:
      if (focusOnReturn_) SetFocus(focusOnReturn_);
      break;
    case WM_ACTIVATEAPP:
      if (wParam == FALSE) application_.Raise(lostFocus_);
      break;
    case WM_CTLCOLORSTATIC:
      for (const auto& [name, box] : checkBoxes_) {
        if (box.Handle() == reinterpret_cast<HWND>(lParam)) {
          return reinterpret_cast<LRESULT>(box.SetColors(reinterpret_cast<HDC>(wParam)));
        }
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      break;
    default:
      break;
  }
  return Window::OnMessage(message, wParam, lParam);
}

void Form::Paint(HDC dc, const RECT& client) const noexcept {
  picture_.Paint(dc, client, background_.get());
  for (const Label& label : labels_) label.Paint(dc);
}

// Gives the new control's window, if it has one.
HWND Form::AddControl(const ControlDescription& control) {
  switch (control.kind) {
    case Kind::PictureBox:
      return pictureBoxes_.try_emplace(control.name, application_, Handle(), control)
          .first->second.Handle();
    case Kind::CheckBox:
      return checkBoxes_.try_emplace(control.name, Handle(), control).first->second.Handle();
    case Kind::Label:
      labels_.emplace_back(control);
      break;
  }
  return nullptr;
}

void Form::MoveFocus(bool backwards) const {
  const auto focused = std::ranges::find(tabOrder_, GetFocus());
  if (focused == tabOrder_.end()) return;
  const std::size_t step = backwards ? tabOrder_.size() - 1 : 1;
  SetFocus(tabOrder_[(focused - tabOrder_.begin() + step) % tabOrder_.size()]);
}

// A pressed control gets every movement, wherever the pointer is. This tells the one it is over.
void Form::ShareMovement(const MSG& movement) const {
  POINT point = ToPoint(movement.lParam);
  HWND control = ControlAt(Handle(), movement.hwnd, point);
  if (!control || control == movement.hwnd) return;
  MapWindowPoints(movement.hwnd, control, &point, 1);
  SendMessageW(control, WM_MOUSEMOVE, movement.wParam, MAKELPARAM(point.x, point.y));
}

}  // namespace forms
