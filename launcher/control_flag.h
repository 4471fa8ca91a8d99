// The rules of the game's control flag, which tells the game whether to play online or offline.
//
// Only the first and the last digit of the flag's hexadecimal text count, and two digits are
// written back. The last is kept. In the first, bit 8 is set, bit 1 means online play, and bit 4 or
// bit 2 is kept when it is the only one of the two.

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "registry/bas_registry.h"

namespace launcher {

// Under HKEY_CURRENT_USER.
inline constexpr std::wstring_view kFlagKeyPath = L"Software\\Kelvane\\TAVIKV2";
inline constexpr std::wstring_view kFlagName = L"CTRLFLAG1";

enum class Play { Online, Offline };

struct FlagDigits {
  std::int16_t mode;      // Of the first digit's bits 4 and 2: 1 for only 4, 2 for only 2, else 3.
  std::wstring lowDigit;  // The last digit, which may also be the first.
};

// Throws forms::ConversionError when the flag is no signed 32-bit number.
FlagDigits ClassifyFlag(const basRegistry::RegValue& flag);

// The flag to write: a whole number from 128 to 223.
double FlagFor(Play play, std::int16_t mode, const std::wstring& lowDigit);

}  // namespace launcher
