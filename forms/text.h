// Text is wide inside the program, and in the system's ANSI code page for the "A" functions.

#pragma once

#include <string>
#include <string_view>

namespace forms {

// Both convert the whole text, NULs included. A character that the code page lacks becomes
// whatever Windows puts in its place: a look-alike or a question mark.
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);

// The text without the spaces (U+0020) at both ends.
std::wstring_view Trim(std::wstring_view text);

}  // namespace forms
