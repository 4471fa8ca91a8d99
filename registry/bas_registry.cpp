#include "registry/bas_registry.h"

#include <cstdint>
#include <optional>
#include <string>

#include "forms/text.h"

namespace basRegistry {
namespace {

// The key of one call. When it can't be opened its handle stays null, and whatever is done with
// that fails harmlessly.
class Key {
 public:
  // `open` is RegOpenKeyA or RegCreateKeyA.
  Key(decltype(RegOpenKeyA)& open, HKEY root, std::wstring_view path) : root_(root) {
    open(root, forms::ToAnsi(path).c_str(), &handle_);
  }
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  // For an empty path Windows hands back the root itself, which is the caller's to close.
  ~Key() {
    if (handle_ != root_) RegCloseKey(handle_);
  }

  [[nodiscard]] bool IsOpen() const { return handle_ != nullptr; }

  bool Query(std::wstring_view name, DWORD& type, void* data, DWORD& size) const {
    return RegQueryValueExA(handle_, forms::ToAnsi(name).c_str(), nullptr, &type,
                            static_cast<BYTE*>(data), &size) == ERROR_SUCCESS;
  }

  void Set(std::wstring_view name, DWORD type, const void* data, std::size_t size) const {
    RegSetValueExA(handle_, forms::ToAnsi(name).c_str(), 0, type, static_cast<const BYTE*>(data),
                   static_cast<DWORD>(size));
  }

 private:
  HKEY root_;
  HKEY handle_ = nullptr;
};

RegValue ReadText(const Key& key, std::wstring_view name, DWORD size) {
  std::string buffer(size, ' ');
  DWORD type = REG_NONE;
  if (!key.Query(name, type, buffer.data(), size)) return L"";
  const std::wstring text = forms::FromAnsi(buffer);
  return text.substr(0, text.find(L'\0'));
}

RegValue ReadNumber(const Key& key, std::wstring_view name) {
  std::int32_t number = 0;
  DWORD type = REG_NONE;
  DWORD size = sizeof number;
  if (!key.Query(name, type, &number, size)) return L"";
  return number;
}

}  // namespace

RegValue ReadRegValue(HKEY root, std::wstring_view keyPath, std::wstring_view valueName) {
  const Key key(RegOpenKeyA, root, keyPath);
  if (!key.IsOpen()) return L"";

  DWORD type = REG_NONE;  // And so it stays when there is no such value.
  DWORD size = 0;
  key.Query(valueName, type, nullptr, size);
  switch (type) {
    case REG_SZ:
      return ReadText(key, valueName, size);
    case REG_DWORD:
      return ReadNumber(key, valueName);
    default:
      return L"";
  }
}

void WriteRegValue(HKEY root, std::wstring_view keyPath, std::wstring_view valueName,
                   const RegValue& value) {
  if (const std::optional<double> number = forms::AsNumber(value)) {
    WriteRegValue(root, keyPath, valueName, *number);
    return;
  }
  const Key key(RegCreateKeyA, root, keyPath);
  const std::string text = forms::ToAnsi(forms::Trim(std::get<std::wstring>(value)));
  key.Set(valueName, REG_SZ, text.c_str(), text.size() + 1);
}

void WriteRegValue(HKEY root, std::wstring_view keyPath, std::wstring_view valueName,
                   double number) {
  const Key key(RegCreateKeyA, root, keyPath);
  const std::int32_t data = forms::ToInt32(number);
  key.Set(valueName, REG_DWORD, &data, sizeof data);
}

}  // namespace basRegistry
