#include "forms/value.h"

#include <cmath>
#include <limits>

#include "forms/text.h"

namespace forms {
namespace {

// Each digit stands at the position of its value.
constexpr std::wstring_view kDecimal = L"0123456789";
constexpr std::wstring_view kHexadecimal = L"0123456789ABCDEF";

std::optional<double> ReadDigits(std::wstring_view text, std::wstring_view digits) {
  if (text.empty()) return std::nullopt;
  double number = 0;
  for (const wchar_t character : text) {
    const std::size_t digit = digits.find(character);
    if (digit == std::wstring_view::npos) return std::nullopt;
    number = number * static_cast<double>(digits.size()) + static_cast<double>(digit);
  }
  return number;
}

}  // namespace

std::optional<double> AsNumber(const Value& value) {
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;

  std::wstring_view text = Trim(std::get<std::wstring>(value));
  const bool negative = text.starts_with(L'-');
  if (negative || text.starts_with(L'+')) text.remove_prefix(1);
  const std::optional<double> magnitude = ReadDigits(text, kDecimal);
  return magnitude && negative ? -*magnitude : magnitude;
}

std::int32_t ToInt32(double number) {
  using Limits = std::numeric_limits<std::int32_t>;
  const double whole = std::nearbyint(number);
  if (std::isnan(whole) || whole < Limits::min() || whole > Limits::max()) throw Overflow();
  return static_cast<std::int32_t>(whole);
}

std::wstring HexText(const Value& value) {
  const std::optional<double> number = AsNumber(value);
  if (!number) throw TypeMismatch();

  auto bits = static_cast<std::uint32_t>(ToInt32(*number));
  std::wstring text;
  do {
    text.insert(text.begin(), kHexadecimal[bits % 16]);
    bits /= 16;
  } while (bits != 0);
  return text;
}

double ReadHexText(std::wstring_view text) {
  constexpr std::wstring_view kPrefix = L"&H";
  if (!text.starts_with(kPrefix)) throw TypeMismatch();
  const std::optional<double> number = ReadDigits(text.substr(kPrefix.size()), kHexadecimal);
  if (!number) throw TypeMismatch();
  return *number;
}

}  // namespace forms
