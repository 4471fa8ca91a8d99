/*
 * Polls a condition about once a millisecond for up to 30 seconds, dispatching this thread's
 * messages between tries.
 */
#include "tests/support/wait.h"

#include <windows.h>

#include <chrono>
#include <stdexcept>

namespace support {

void WaitUntil(const std::string& what, const std::function<bool()>& condition) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    // Checked only after a failed try, so a late success still counts.
    if (Clock::now() > deadline) throw std::runtime_error("Waited in vain for " + what);
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    Sleep(1);
  }
}

}  // namespace support
