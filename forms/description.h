// A window as plain data, from which Form builds it.

#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace forms {

// A whole BMP or ICO file that lasts as long as the program.
using FileBytes = std::span<const std::uint8_t>;

// A place in the window's client area, in twips (1/1440 inch).
struct Twips {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

enum class Kind { PictureBox, CheckBox, Label };
enum class Alignment { Left, Right };

struct ControlDescription {
  std::wstring_view name;
  Kind kind = Kind::PictureBox;
  Twips twips;
  int tabIndex = 0;
  bool visible = true;
  std::optional<COLORREF> backColor;  // Without one, the system's button-face colour.

  // Picture boxes.
  std::optional<COLORREF> borderColor;  // A flat line, one pixel wide.
  FileBytes picture;

  // Check boxes and labels.
  COLORREF textColor = 0;
  const wchar_t* caption = L"";
  Alignment alignment = Alignment::Left;  // Labels only.
};

struct FormDescription {
  const wchar_t* caption = L"";
  int width = 0;  // In twips, like the height.
  int height = 0;
  COLORREF backColor = 0;
  FileBytes picture;  // At the top left, beneath all controls.
  FileBytes icon;
  std::span<const ControlDescription> controls;  // In stacking order, the top one first.
};

}  // namespace forms
