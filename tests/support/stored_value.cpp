/*
 * Reads and writes registry values as a type and raw bytes, so that a comparison also catches a
 * wrong type or a missing NUL. SetFlag and Flag apply the general functions to one fixed value.
 */
#include "tests/support/stored_value.h"

#include "forms/check.h"

namespace support {
namespace {

constexpr const wchar_t* kFlagName = L"CTRLFLAG1";

// A key that can't be opened gives an empty handle, which KeyExists takes as absent.
OwnedKey Open(const wchar_t* key) {
  HKEY handle = nullptr;
  RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle);
  return OwnedKey(handle);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const StoredValue& value) {
  out << "type " << value.type << ":" << std::hex;
  // Going through unsigned char keeps bytes from 0x80 up from printing as negative numbers widened
  // to ffffff80. Dword(90) prints as "type 4: 5a 0 0 0".
  for (const unsigned char byte : value.bytes) out << ' ' << int{byte};
  return out << std::dec;
}

StoredValue Dword(std::uint32_t number) {
  return {REG_DWORD, {reinterpret_cast<const char*>(&number), sizeof number}};
}

StoredValue Text(std::wstring_view text, DWORD type) {
  const std::string bytes(reinterpret_cast<const char*>(text.data()),
                          text.size() * sizeof(wchar_t));
  // Two characters become four bytes, and the NUL makes them six.
  return {type, bytes + std::string(sizeof(wchar_t), '\0')};
}

void Store(const wchar_t* key, const wchar_t* name, const StoredValue& value) {
  // Wine keeps a NUL that follows the data of a text, so something else follows it here.
  const std::string bytes = value.bytes + "!!";
  // The size leaves out the two added marks. The key is created if it isn't there.
  forms::Check(RegSetKeyValueW(HKEY_CURRENT_USER, key, name, value.type, bytes.data(),
                               static_cast<DWORD>(value.bytes.size())) == ERROR_SUCCESS,
               "RegSetKeyValue");
}

std::optional<StoredValue> Stored(const wchar_t* key, const wchar_t* name) {
  StoredValue value{REG_NONE, std::string(1000, '\0')};
  // A value of more than 1000 bytes fails the query and is reported like a missing one.
  auto size = static_cast<DWORD>(value.bytes.size());
  if (RegQueryValueExW(Open(key).get(), name, nullptr, &value.type,
                       reinterpret_cast<BYTE*>(value.bytes.data()), &size) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  value.bytes.resize(size);
  return value;
}

bool KeyExists(const wchar_t* key) {
  return Open(key) != nullptr;
}

void DeleteKey(const wchar_t* key) {
  // Deleting a missing key is fine, so only the key's absence afterwards is checked.
  RegDeleteTreeW(HKEY_CURRENT_USER, key);
  forms::Check(!KeyExists(key), "RegDeleteTree");
}

void SetFlag(const std::optional<StoredValue>& value) {
  // kGameKey lies under this key, so no earlier value survives.
  DeleteKey(kVendorKey);
  if (value) Store(kGameKey, kFlagName, *value);
}

std::optional<StoredValue> Flag() {
  return Stored(kGameKey, kFlagName);
}

}  // namespace support
