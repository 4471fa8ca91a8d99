/*
 * Starts a program inside a job object, so that the program and what it starts can be counted and
 * ended together. The constructor fills the job before the program runs, the waits poll through
 * WaitUntil, and the destructor ends whatever is left.
 */
#include "tests/support/process.h"

#include <stdexcept>

#include "forms/check.h"
#include "tests/support/wait.h"

namespace support {

using forms::Check;

Process::Process(const std::filesystem::path& program, const std::filesystem::path& currentFolder)
    : job_(Check(CreateJobObjectW(nullptr, nullptr), "CreateJobObject")) {
  // Even a test that crashes leaves nothing running.
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{{.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE}};
  SetInformationJobObject(job_.get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);

  STARTUPINFOW startup{.cb = sizeof startup};
  PROCESS_INFORMATION started{};
  // Starts suspended, so that the program can't start anything of its own before it is in the job.
  // Only then is its thread resumed.
  Check(CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                       currentFolder.c_str(), &startup, &started),
        "CreateProcess");
  process_.reset(started.hProcess);
  const OwnedHandle thread(started.hThread);
  Check(AssignProcessToJobObject(job_.get(), Handle()), "AssignProcessToJobObject");
  ResumeThread(thread.get());
}

Process::~Process() {
  // Termination only begins here, so the wait lets the process really go before the next test. It
  // gives up after 30 seconds without throwing.
  TerminateJobObject(job_.get(), 1);
  WaitForSingleObject(Handle(), 30'000);
}

HWND Process::WaitForWindow(const wchar_t* caption) const {
  HWND window = nullptr;
  WaitUntil("a window", [&] {
    // Each search goes on after the last match, passing over other processes' windows with this
    // caption. At the end the result is null, so the next try starts from the top.
    while ((window = FindWindowExW(nullptr, window, nullptr, caption))) {
      DWORD process = 0;
      GetWindowThreadProcessId(window, &process);
      if (process == GetProcessId(Handle()) && IsWindowVisible(window)) return true;
    }
    return false;
  });
  return window;
}

DWORD Process::WaitForExit() const {
  WaitUntil("the program to end",
            [&] { return WaitForSingleObject(Handle(), 0) == WAIT_OBJECT_0; });
  DWORD status = 0;
  Check(GetExitCodeProcess(Handle(), &status), "GetExitCodeProcess");
  return status;
}

DWORD Process::CountRunning() const {
  JOBOBJECT_BASIC_ACCOUNTING_INFORMATION job{};
  Check(QueryInformationJobObject(job_.get(), JobObjectBasicAccountingInformation, &job, sizeof job,
                                  nullptr),
        "QueryInformationJobObject");
  return job.ActiveProcesses;
}

void Process::WaitForAllToEnd() const {
  if (WaitForExit() != 0) throw std::runtime_error("The program ended with an error");
  WaitUntil("what it started to end", [&] { return CountRunning() == 0; });
}

}  // namespace support
