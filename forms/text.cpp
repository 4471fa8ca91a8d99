#include "forms/text.h"

#include <windows.h>

namespace forms {

std::string ToAnsi(std::wstring_view text) {
  const auto convert = [text](char* target, int capacity) {
    return WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), target,
                               capacity, nullptr, nullptr);
  };
  const int length = convert(nullptr, 0);
  std::string ansi(length, '\0');
  convert(ansi.data(), length);
  return ansi;
}

std::wstring FromAnsi(std::string_view text) {
  const auto convert = [text](wchar_t* target, int capacity) {
    return MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), target,
                               capacity);
  };
  const int length = convert(nullptr, 0);
  std::wstring wide(length, L'\0');
  convert(wide.data(), length);
  return wide;
}

std::wstring_view Trim(std::wstring_view text) {
  while (text.starts_with(L' ')) text.remove_prefix(1);
  while (text.ends_with(L' ')) text.remove_suffix(1);
  return text;
}

}  // namespace forms
