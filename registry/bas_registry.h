// Reads and writes one registry value. Names and texts pass through the system's ANSI code page,
// and no key stays open after a call.

#pragma once

#include <windows.h>

#include <string_view>

#include "forms/value.h"

namespace basRegistry {

// Text, or a signed 32-bit number.
using RegValue = forms::Value;

// The text of a REG_SZ value up to its first NUL, or the number of a REG_DWORD value.
// Empty text when the value is missing, unreadable, or of any other type.
RegValue ReadRegValue(HKEY root, std::wstring_view keyPath, std::wstring_view valueName);

// Creates the key if it is missing. A value that reads as a number (see forms::AsNumber) is stored
// as REG_DWORD; any other as REG_SZ, without the spaces at its ends.
//
// A write that the registry refuses is not reported. A number that doesn't fit 32 signed bits
// throws forms::Overflow, with the key created and no value changed.
void WriteRegValue(HKEY root, std::wstring_view keyPath, std::wstring_view valueName,
                   const RegValue& value);
void WriteRegValue(HKEY root, std::wstring_view keyPath, std::wstring_view valueName,
                   double number);

}  // namespace basRegistry
