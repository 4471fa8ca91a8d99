// Stands in for each of the game's programs: adds a line on how it was started to started.txt,
// beside itself. While an event named HoldStandIn exists, it then stays until that is set.

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path LongForm(const std::wstring& path) {
  std::wstring longForm(MAX_PATH, L'\0');
  longForm.resize(GetLongPathNameW(path.c_str(), longForm.data(), MAX_PATH));
  return longForm;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR arguments, int) {
  std::wstring ownPath(MAX_PATH, L'\0');
  ownPath.resize(GetModuleFileNameW(nullptr, ownPath.data(), MAX_PATH));
  const std::filesystem::path self = LongForm(ownPath);

  DWORD flag = 0;
  DWORD size = sizeof flag;
  RegGetValueW(HKEY_CURRENT_USER, L"Software\\Kelvane\\TAVIKV2", L"CTRLFLAG1", RRF_RT_REG_DWORD,
               nullptr, &flag, &size);

  std::ofstream(self.parent_path() / "started.txt", std::ios::app | std::ios::binary)
      << self.filename().string() << " [" << arguments << "] in "
      << LongForm(std::filesystem::current_path()).string() << ", flag " << std::hex
      << std::uppercase << flag << '\n';

  if (HANDLE hold = OpenEventW(SYNCHRONIZE, FALSE, L"HoldStandIn"))
    WaitForSingleObject(hold, INFINITE);
  return 0;
}
