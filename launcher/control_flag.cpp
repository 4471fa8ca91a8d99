/*
 * Reduces a flag to a mode and its last hexadecimal digit, and later joins that digit to a new
 * first one to get the number to write.
 */
#include "launcher/control_flag.h"

#include "forms/value.h"

namespace launcher {
namespace {

std::int16_t ModeOf(wchar_t firstDigit) {
  const auto isOneOf = [firstDigit](std::wstring_view digits) {
    return digits.find(firstDigit) != std::wstring_view::npos;
  };
  if (isOneOf(L"45CD")) return 1;
  if (isOneOf(L"23AB")) return 2;
  return 3;
}

const wchar_t* PrefixFor(Play play, std::int16_t mode) {
  const bool online = play == Play::Online;
  if (mode == 1) return online ? L"&HD" : L"&HC";
  if (mode == 2) return online ? L"&HB" : L"&HA";
  return online ? L"&H9" : L"&H8";
}

}  // namespace

FlagDigits ClassifyFlag(const basRegistry::RegValue& flag) {
  const std::wstring digits = forms::HexText(flag);
  return {.mode = ModeOf(digits.front()), .lowDigit = {digits.back()}};
}

double FlagFor(Play play, std::int16_t mode, const std::wstring& lowDigit) {
  // For 0x5C3, mode 1 and last digit 3 give "&HD3" online, which is 211.
  return forms::ReadHexText(PrefixFor(play, mode) + lowDigit);
}

}  // namespace launcher
