// What the form and its controls share: a window whose messages go to a C++ object.

#pragma once

#include <windows.h>

#include "forms/description.h"
#include "forms/handles.h"

namespace forms {

// The program is not aware of the screen's resolution: it always has 96 pixels to the inch, and
// Windows scales the window as a whole.
RECT ToPixels(const Twips& twips);

// The position that a mouse message carries.
POINT ToPoint(LPARAM lParam);

// The form's topmost visible control at a point in the coordinates of `window`. The form itself
// where there is none, and null outside the form.
HWND ControlAt(HWND form, HWND window, POINT point);

// Both throw std::runtime_error when Windows refuses.
OwnedWindow MakeWindow(const wchar_t* windowClass, const wchar_t* caption, DWORD style,
                       const RECT& place, HWND parentOrOwner);
OwnedBrush MakeBrush(COLORREF color);

class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  [[nodiscard]] HWND Handle() const { return handle_.get(); }

 protected:
  // Messages reach the object from the end of this constructor until the destructor above.
  Window(const wchar_t* caption, DWORD style, const RECT& place, HWND parentOrOwner);

  // Overrides pass on to this what they don't handle.
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept;

  // Must cover the whole client area: nothing erases it first.
  virtual void Paint(HDC dc, const RECT& client) const noexcept = 0;

 private:
  static const wchar_t* RegisteredClass();
  static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

  OwnedWindow handle_;
};

}  // namespace forms
