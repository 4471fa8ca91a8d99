// Pictures and icons, made from files that are compiled into the program.

#pragma once

#include <windows.h>

#include "forms/description.h"
#include "forms/handles.h"

namespace forms {

// A bitmap, drawn straight from its file's bytes, and so cheap to copy and to compare.
class Picture {
 public:
  // Takes an uncompressed, bottom-up BMP file of 24 or 32 bits per pixel, or no bytes for no
  // picture. Throws std::runtime_error for another kind of bitmap, or one cut short.
  explicit Picture(FileBytes file);

  // Covers `area` with the picture, opaque and unscaled from the top left, and with `background`
  // where the picture doesn't reach. No pixel is drawn twice, so nothing flickers.
  void Paint(HDC dc, const RECT& area, HBRUSH background) const;

  bool operator==(const Picture& other) const { return pixels_ == other.pixels_; }

 private:
  BITMAPINFO format_{};
  const void* pixels_ = nullptr;
};

// The first image of an ICO file. Throws std::runtime_error when there is none.
OwnedIcon MakeIcon(FileBytes file);

}  // namespace forms
