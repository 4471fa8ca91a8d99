/*
 * Routes each window's messages to the C++ object that owns it, and holds the conversions and
 * creation helpers around that. The constructor stores the object's address in the window's user
 * data. Procedure looks it up there for each message and calls OnMessage, which paints through the
 * derived class's Paint and leaves other messages to Windows.
 */
#include "forms/window.h"

#include <windowsx.h>

#include "forms/check.h"

namespace forms {

RECT ToPixels(const Twips& twips) {
  constexpr int kTwipsPerPixel = 15;
  const int left = twips.left / kTwipsPerPixel;
  const int top = twips.top / kTwipsPerPixel;
  // The size is divided on its own, so it doesn't vary with the position: left 20 and width 40
  // give 1 to 3, although 60 / 15 is 4.
  return {left, top, left + twips.width / kTwipsPerPixel, top + twips.height / kTwipsPerPixel};
}

POINT ToPoint(LPARAM lParam) {
  // These macros keep the sign, which LOWORD would lose: -1 must not become 65535.
  return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

HWND ControlAt(HWND form, HWND window, POINT point) {
  MapWindowPoints(window, form, &point, 1);
  return ChildWindowFromPointEx(form, point, CWP_SKIPINVISIBLE);
}

OwnedWindow MakeWindow(const wchar_t* windowClass, const wchar_t* caption, DWORD style,
                       const RECT& place, HWND parentOrOwner) {
  return OwnedWindow(
      Check(CreateWindowExW(0, windowClass, caption, style, place.left, place.top,
                            place.right - place.left, place.bottom - place.top, parentOrOwner,
                            nullptr, GetModuleHandleW(nullptr), nullptr),
            "CreateWindowEx"));
}

OwnedBrush MakeBrush(COLORREF color) {
  return OwnedBrush(Check(CreateSolidBrush(color), "CreateSolidBrush"));
}

Window::Window(const wchar_t* caption, DWORD style, const RECT& place, HWND parentOrOwner)
    : handle_(MakeWindow(RegisteredClass(), caption, style, place, parentOrOwner)) {
  // Messages that CreateWindowEx itself sends come earlier, while the pointer is still null, and
  // get the default handling.
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Window::~Window() {
  // handle_ goes after this body, when the derived part is already gone. With the pointer cleared,
  // late messages no longer reach the object.
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, 0);
}

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept {
  if (message != WM_PAINT) return DefWindowProcW(Handle(), message, wParam, lParam);

  RECT client{};
  GetClientRect(Handle(), &client);
  PAINTSTRUCT painting{};
  Paint(BeginPaint(Handle(), &painting), client);
  EndPaint(Handle(), &painting);
  return 0;
}

const wchar_t* Window::RegisteredClass() {
  const WNDCLASSW windowClass{.lpfnWndProc = Procedure,
                              .hInstance = GetModuleHandleW(nullptr),
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .lpszClassName = L"FormsWindow"};
  // A class name can be registered only once, so the static keeps later windows from trying again.
  [[maybe_unused]] static const ATOM kOnce = Check(RegisterClassW(&windowClass), "RegisterClass");
  return windowClass.lpszClassName;
}

LRESULT CALLBACK Window::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
  return window ? window->OnMessage(message, wParam, lParam)
                : DefWindowProcW(handle, message, wParam, lParam);
}

}  // namespace forms
