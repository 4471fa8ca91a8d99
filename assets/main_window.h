#pragma once

#include "forms/description.h"

namespace assets {

inline constexpr const wchar_t* kApplicationTitle = L"ZEZIZivuvid";

extern const forms::FormDescription kMainWindow;

}  // namespace assets
