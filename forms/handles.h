// Owners of Windows handles.

#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace forms {

template <auto Release>
struct Releaser {
  void operator()(auto handle) const { Release(handle); }
};

template <typename Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;

using OwnedBrush = Owned<HBRUSH, DeleteObject>;
using OwnedFont = Owned<HFONT, DeleteObject>;
using OwnedIcon = Owned<HICON, DestroyIcon>;
using OwnedWindow = Owned<HWND, DestroyWindow>;

}  // namespace forms
