// Opening programs and documents through the Windows shell. Nothing here waits for what it opens.

#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace launcher {

struct Program {
  std::wstring_view file;
  std::wstring_view parameters;
};

// Asks the shell to "Open" a file, shown normally, and gives the shell's result. The three texts
// are in the ANSI code page.
std::int32_t ShellOpen(HWND owner, const std::string& file, const std::string& parameters,
                       const std::string& workingFolder);

// Starts a program that lies in `folder` (which ends in a backslash), and never one of the same
// name from elsewhere. The folder is also its working folder. False when it could not be started.
[[nodiscard]] bool OpenProgram(HWND owner, const Program& program, const std::wstring& folder);

}  // namespace launcher
