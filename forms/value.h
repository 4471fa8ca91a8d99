// Values that are text or a number, and the conversions between the two. None depends on the
// locale.

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace forms {

using Value = std::variant<std::wstring, std::int32_t>;

struct ConversionError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct TypeMismatch : ConversionError {
  TypeMismatch() : ConversionError("Type mismatch") {}
};

struct Overflow : ConversionError {
  Overflow() : ConversionError("Overflow") {}
};

// The number that a value reads as, if any. A text reads as a number when, spaces at its ends
// aside, it is an optional + or - followed by one or more of the digits 0 to 9: no fraction,
// exponent, grouping or "&H". However many digits there are, the number never wraps around.
std::optional<double> AsNumber(const Value& value);

// The nearest integer, and of two equally near the even one. Throws Overflow when that is outside
// the signed 32-bit range, or when there is none (NaN).
std::int32_t ToInt32(double number);

// The 32 bits of the value's number in upper-case hexadecimal digits, without leading zeros.
// Throws TypeMismatch when the value is no number, and Overflow as ToInt32 does.
std::wstring HexText(const Value& value);

// Reads "&H" followed by upper-case hexadecimal digits. Throws TypeMismatch for any other text.
double ReadHexText(std::wstring_view text);

}  // namespace forms
