// The program's one window: borderless, of fixed size, centred on the screen, and without a
// taskbar button.

#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/application.h"
#include "forms/controls.h"
#include "forms/description.h"
#include "forms/handles.h"
#include "forms/picture.h"
#include "forms/window.h"

namespace forms {

// A window that has a hidden owner gets no taskbar button but, unlike a tool window, is still
// offered by Alt+Tab. This is a base of Form so that it is made before the window, and outlives it.
class HiddenOwner {
 protected:
  explicit HiddenOwner(const FormDescription& description);

  [[nodiscard]] HWND Owner() const { return owner_.get(); }
  void GiveIconTo(HWND window) const;

 private:
  OwnedIcon icon_;
  OwnedWindow owner_;
};

class Form final : HiddenOwner, public Window {
 public:
  // Builds the window, still hidden, with its controls and their pictures. The description must
  // outlive the form. Throws std::runtime_error when anything can't be made.
  Form(Application& application, const FormDescription& description);

  // Both throw std::out_of_range when no control of that kind has the name.
  PictureBox& FindPictureBox(std::wstring_view name) { return pictureBoxes_.at(name); }
  CheckBox& FindCheckBox(std::wstring_view name) { return checkBoxes_.at(name); }

  // Once, before the window is shown.
  void OnLoad(std::function<void()> handler) { load_ = std::move(handler); }

  // The focus goes to another application. Moving it among the form's controls doesn't count.
  void OnLostFocus(std::function<void()> handler) { lostFocus_ = std::move(handler); }

  // Raises Load, shows the window, and delivers events until the window is closed.
  void Run();

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) noexcept override;
  void Paint(HDC dc, const RECT& client) const noexcept override;

  HWND AddControl(const ControlDescription& control);
  void MoveFocus(bool backwards) const;
  void ShareMovement(const MSG& movement) const;

  Application& application_;
  OwnedBrush background_;
  Picture picture_;
  std::map<std::wstring_view, PictureBox> pictureBoxes_;
  std::map<std::wstring_view, CheckBox> checkBoxes_;
  std::vector<Label> labels_;
  std::vector<HWND> tabOrder_;
  HWND focusOnReturn_ = nullptr;
  std::function<void()> load_;
  std::function<void()> lostFocus_;
};

}  // namespace forms
