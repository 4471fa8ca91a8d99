#include "launcher/shell.h"

#include <shellapi.h>

#include <optional>

#include "forms/application.h"
#include "forms/text.h"

namespace launcher {
namespace {

constexpr std::int32_t kLastShellError = 32;

// Empty when there is no such path. Where the volume keeps no short names, the path itself.
std::wstring ShortPath(const std::wstring& path) {
  const DWORD capacity = GetShortPathNameW(path.c_str(), nullptr, 0);
  std::wstring shortPath(capacity, L'\0');
  const DWORD length = GetShortPathNameW(path.c_str(), shortPath.data(), capacity);
  shortPath.resize(length < capacity ? length : 0);
  return shortPath;
}

bool NamesAVariable(const std::wstring& path) {
  std::wstring expanded(path.size(), L'\0');
  const DWORD size = static_cast<DWORD>(path.size()) + 1;
  return ExpandEnvironmentStringsW(path.c_str(), expanded.data(), size) != size || expanded != path;
}

// Nothing when the shell would see another folder in it: the conversion swaps what the code page
// lacks for look-alikes, and the shell replaces %NAME% with a variable's value.
std::optional<std::string> ExactAnsi(const std::wstring& path) {
  std::string ansi = forms::ToAnsi(path);
  if (ansi.empty() || forms::FromAnsi(ansi) != path || NamesAVariable(path)) return std::nullopt;
  return ansi;
}

}  // namespace

std::int32_t ShellOpen(HWND owner, const std::string& file, const std::string& parameters,
                       const std::string& workingFolder) {
  const forms::ComApartment apartment;
  return HandleToLong(ShellExecuteA(owner, "Open", file.c_str(), parameters.c_str(),
                                    workingFolder.c_str(), SW_SHOWNORMAL));
}

bool OpenProgram(HWND owner, const Program& program, const std::wstring& folder) {
  std::optional<std::string> ansiFolder = ExactAnsi(folder);
  if (!ansiFolder) ansiFolder = ExactAnsi(ShortPath(folder));
  if (!ansiFolder) return false;

  // A full path: given a bare name, the shell also searches the current folder and PATH.
  const std::string path = *ansiFolder + forms::ToAnsi(program.file);
  return ShellOpen(owner, path, forms::ToAnsi(program.parameters), *ansiFolder) > kLastShellError;
}

}  // namespace launcher
