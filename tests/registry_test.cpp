// Reading and writing values of the real registry, and which texts count as numbers.

#include <windows.h>

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "registry/bas_registry.h"
#include "tests/support/stored_value.h"

namespace {

using namespace std::string_literals;
using namespace support;
using basRegistry::ReadRegValue;
using basRegistry::RegValue;
using basRegistry::WriteRegValue;

constexpr const wchar_t* kRoot = L"Software\\LauncherTests";
constexpr const wchar_t* kKey = L"Software\\LauncherTests\\Deep\\Key";

class Registry : public testing::Test {
 protected:
  void SetUp() override { DeleteKey(kRoot); }
  void TearDown() override { DeleteKey(kRoot); }
};

TEST_F(Registry, ReadsTextAndNumbersAndEmptyTextForTheRest) {
  const std::wstring longText(40'000, L'x');
  const struct {
    const char* what;
    StoredValue stored;
    RegValue read;
  } rows[] = {
      {"text", Text(L" two words "), L" two words "},
      {"digits stay text", Text(L"42"), L"42"},
      {"a NUL inside", Text(L"ab\0cd"s), L"ab"},
      {"no NUL", {REG_SZ, "a\0b\0"s}, L"ab"},
      {"a lone NUL", Text(L""), L""},
      {"no bytes", {REG_SZ, ""}, L""},
      {"beyond 16 bits of length", Text(longText), longText},
      {"a number", Dword(213), 213},
      {"all bits set", Dword(0xFFFFFFFF), -1},
      {"a short number", {REG_DWORD, "\x01\x02"}, 0x0201},
      {"an overlong number", {REG_DWORD, "12345"}, L""},
      {"REG_EXPAND_SZ", Text(L"42", REG_EXPAND_SZ), L""},
      {"REG_MULTI_SZ", Text(L"42\0"s, REG_MULTI_SZ), L""},
      {"REG_BINARY", {REG_BINARY, "1234"}, L""},
      {"REG_DWORD_BIG_ENDIAN", {REG_DWORD_BIG_ENDIAN, "1234"}, L""},
      {"REG_QWORD", {REG_QWORD, "12345678"}, L""},
      {"REG_NONE", {REG_NONE, "1234"}, L""},
  };
  for (const auto& row : rows) {
    Store(kKey, L"Value", row.stored);
    EXPECT_EQ(ReadRegValue(HKEY_CURRENT_USER, kKey, L"Value"), row.read) << row.what;
  }
  EXPECT_EQ(ReadRegValue(HKEY_CURRENT_USER, kKey, L"Missing"), RegValue(L""));
}

TEST_F(Registry, ReadsAMissingKeyAsEmptyTextWithoutCreatingIt) {
  EXPECT_EQ(ReadRegValue(HKEY_CURRENT_USER, kKey, L"Value"), RegValue(L""));
  EXPECT_FALSE(KeyExists(kRoot));
}

TEST_F(Registry, WritesWhatReadsAsANumberAsDwordAndTheRestAsTrimmedText) {
  const struct {
    RegValue value;
    StoredValue stored;
  } rows[] = {
      {213, Dword(213)},
      {L"  two  words ", Text(L"two  words")},
      {-2, Dword(0xFFFFFFFE)},
      {L"", Text(L"")},
      {L"42", Dword(42)},
      {L"   ", Text(L"")},
      {L" +007 ", Dword(7)},
      {L"2147483647", Dword(0x7FFFFFFF)},
      {L"-2147483648", Dword(0x80000000)},
      {L"1A", Text(L"1A")},
      {L"nan", Text(L"nan")},
      {L"inf", Text(L"inf")},
      {L"-", Text(L"-")},
      {L"1.5", Text(L"1.5")},
      {L"4 2", Text(L"4 2")},
  };
  for (const auto& row : rows) {
    WriteRegValue(HKEY_CURRENT_USER, kKey, L"Value", row.value);
    EXPECT_EQ(Stored(kKey, L"Value"), row.stored) << testing::PrintToString(row.value);
  }
  for (const double number : {212.0, 211.5, 212.5}) {
    WriteRegValue(HKEY_CURRENT_USER, kKey, L"Value", number);
    EXPECT_EQ(Stored(kKey, L"Value"), Dword(212)) << number;
  }
}

TEST_F(Registry, AnOverflowLeavesTheKeyCreatedAndNoValueWritten) {
  const auto write = [](const auto& value) {
    WriteRegValue(HKEY_CURRENT_USER, kKey, L"Value", value);
  };
  EXPECT_THROW(write(2147483648.0), forms::Overflow);
  EXPECT_TRUE(KeyExists(kKey));
  EXPECT_THROW(write(std::numeric_limits<double>::quiet_NaN()), forms::Overflow);
  EXPECT_THROW(write(L"-2147483649"), forms::Overflow);
  EXPECT_THROW(write(L"18446744073709551617"), forms::Overflow);  // 1, if wrapped in 64 bits.
  EXPECT_THROW(write(std::wstring(400, L'9')), forms::Overflow);
  EXPECT_EQ(Stored(kKey, L"Value"), std::nullopt);
}

TEST_F(Registry, AKeyThatCannotBeCreatedIsPassedOverInSilence) {
  WriteRegValue(nullptr, kKey, L"Value", 1.0);
  EXPECT_FALSE(KeyExists(kRoot));
}

TEST_F(Registry, ClosesItsOwnKeysAndNeverTheCallers) {
  Store(kKey, L"Value", Dword(1));
  const auto open = [] {
    HKEY key = nullptr;
    RegOpenKeyW(HKEY_CURRENT_USER, kKey, &key);
    return key;
  };
  // Wine hands out the lowest free handle, so one that was left open would move the next.
  HKEY before = open();
  RegCloseKey(before);
  ReadRegValue(HKEY_CURRENT_USER, kKey, L"Value");
  ReadRegValue(HKEY_CURRENT_USER, kKey, L"Missing");
  WriteRegValue(HKEY_CURRENT_USER, kKey, L"Text", L"text");
  EXPECT_THROW(WriteRegValue(HKEY_CURRENT_USER, kKey, L"Value", 1e10), forms::Overflow);
  HKEY key = open();
  EXPECT_EQ(key, before);

  EXPECT_EQ(ReadRegValue(key, L"", L"Value"), RegValue(1));
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
}

}  // namespace
