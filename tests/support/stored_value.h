// Registry values as they are stored, reached without the code under test. Keys are under
// HKEY_CURRENT_USER.

#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "forms/handles.h"

namespace support {

using OwnedKey = forms::Owned<HKEY, RegCloseKey>;

struct StoredValue {
  DWORD type;
  std::string bytes;

  bool operator==(const StoredValue&) const = default;
};

std::ostream& operator<<(std::ostream& out, const StoredValue& value);

StoredValue Dword(std::uint32_t number);

// Adds the terminating NUL.
StoredValue Text(std::wstring_view text, DWORD type = REG_SZ);

void Store(const wchar_t* key, const wchar_t* name, const StoredValue& value);
std::optional<StoredValue> Stored(const wchar_t* key, const wchar_t* name);
bool KeyExists(const wchar_t* key);
void DeleteKey(const wchar_t* key);

// The game's control flag. Setting it to nothing removes the game's keys as well.
inline constexpr const wchar_t* kVendorKey = L"Software\\Kelvane";
inline constexpr const wchar_t* kGameKey = L"Software\\Kelvane\\TAVIKV2";
void SetFlag(const std::optional<StoredValue>& value);
std::optional<StoredValue> Flag();

}  // namespace support
