// What Wine can't be made to do. Linked ahead of the system's libraries, these take their place.

#include <windows.h>

#include <imm.h>
#include <objbase.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>

// Wine's input methods initialise COM, which would hide a launcher that doesn't.
const BOOL kInputMethodsOff = ImmDisableIME(0);

// A shell that starts nothing. It records the call in started.txt, in the current folder, and
// gives the result that FAKE_SHELL_RESULT holds. Like the real one it pumps messages meanwhile,
// and among them is the second half of a double click.
extern "C" __declspec(dllexport) HINSTANCE WINAPI
    ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR folder,
                  INT show) {
  APTTYPE apartment{};
  APTTYPEQUALIFIER qualifier{};
  const bool singleThreaded =
      SUCCEEDED(CoGetApartmentType(&apartment, &qualifier)) && apartment != APTTYPE_MTA;
  std::ofstream("started.txt", std::ios::app | std::ios::binary)
      << (owner == GetDesktopWindow() ? "desktop" : "other") << '|' << verb << '|' << file << '|'
      << parameters << '|' << folder << '|' << show << '|' << (singleThreaded ? "STA" : "no STA")
      << '\n';

  static bool clickedAgain = false;
  if (!std::exchange(clickedAgain, true)) {
    PostMessageW(GetFocus(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    PostMessageW(GetFocus(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  }
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);

  return static_cast<HINSTANCE>(LongToHandle(std::atol(std::getenv("FAKE_SHELL_RESULT"))));
}

// A volume that keeps no short names, where the short form of a path is the path itself.
extern "C" __declspec(dllexport) DWORD WINAPI
    GetShortPathNameW(LPCWSTR path, LPWSTR shortPath, DWORD capacity) {
  const auto length = static_cast<DWORD>(std::wstring_view(path).size());
  if (capacity <= length) return length + 1;
  lstrcpyW(shortPath, path);
  return length;
}
