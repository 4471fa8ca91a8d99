// The three kinds of control. A Form builds and owns them; their descriptions must outlive them.

#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <utility>

#include "forms/application.h"
#include "forms/description.h"
#include "forms/handles.h"
#include "forms/picture.h"
#include "forms/window.h"

namespace forms {

struct MouseState {
  unsigned buttons;    // MK_LBUTTON, MK_RBUTTON, MK_MBUTTON
  unsigned shiftKeys;  // MK_SHIFT, MK_CONTROL
  int x;               // In pixels from the box's top-left corner, like y.
  int y;
};

class PictureBox final : public Window {
 public:
  PictureBox(Application& application, HWND form, const ControlDescription& description);

  [[nodiscard]] const forms::Picture& Picture() const { return picture_; }

  // Repaints the box only if the picture is another one.
  void SetPicture(const forms::Picture& picture);

  // A press and a release of the primary button, both within this box.
  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }

  // Any movement over this box, also during a press that began in another control.
  void OnMouseMove(std::function<void(MouseState)> handler) { mouseMove_ = std::move(handler); }

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept override;
  void Paint(HDC dc, const RECT& client) const noexcept override;

  void MouseMoved(WPARAM keys, POINT point);
  void MouseReleased(POINT point);
  [[nodiscard]] bool IsHitAt(POINT point) const;

  Application& application_;
  OwnedBrush background_;
  OwnedBrush border_;
  forms::Picture picture_;
  std::function<void()> click_;
  std::function<void(MouseState)> mouseMove_;
};

// The check box of Windows, in colours of its own.
class CheckBox {
 public:
  static constexpr std::int16_t kChecked = 1;

  CheckBox(HWND form, const ControlDescription& description);

  [[nodiscard]] HWND Handle() const { return handle_.get(); }

  // kChecked, or 0.
  [[nodiscard]] std::int16_t Value() const;

  // The answer to WM_CTLCOLORSTATIC.
  HBRUSH SetColors(HDC dc) const;

 private:
  const ControlDescription& description_;
  OwnedBrush background_;
  OwnedFont font_;
  OwnedWindow handle_;
};

// One line of text on the form's own surface. It has no window, and so no focus and no events.
class Label {
 public:
  explicit Label(const ControlDescription& description);

  void Paint(HDC dc) const;

 private:
  const ControlDescription& description_;
  OwnedBrush background_;
  OwnedFont font_;
};

}  // namespace forms
