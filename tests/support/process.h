#pragma once

#include <windows.h>

#include <filesystem>

#include "forms/handles.h"

namespace support {

using OwnedHandle = forms::Owned<HANDLE, CloseHandle>;

// A running program. It and whatever it starts are ended with this object.
class Process {
 public:
  explicit Process(const std::filesystem::path& program,
                   const std::filesystem::path& currentFolder = L"C:\\windows");
  ~Process();

  [[nodiscard]] HANDLE Handle() const { return process_.get(); }

  // Its visible top-level window with this caption, once there is one.
  [[nodiscard]] HWND WaitForWindow(const wchar_t* caption) const;

  // Its exit status.
  [[nodiscard]] DWORD WaitForExit() const;

  // It, and the programs that it started.
  [[nodiscard]] DWORD CountRunning() const;

  // Waits until none of those is left. Throws unless its own exit status is 0.
  void WaitForAllToEnd() const;

 private:
  OwnedHandle job_;
  OwnedHandle process_;
};

}  // namespace support
