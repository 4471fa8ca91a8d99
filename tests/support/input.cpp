#include "tests/support/input.h"

#include <iterator>
#include <vector>

#include "forms/check.h"

namespace support {
namespace {

void Send(std::vector<INPUT>& inputs) {
  forms::Check(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
               "SendInput");
}

// SendInput counts 65536 steps across the screen.
LONG ToSteps(LONG pixel, int screenMetric) {
  return (pixel * 65536 + 32768) / GetSystemMetrics(screenMetric);
}

}  // namespace

void UsePointer(POINT point, std::initializer_list<DWORD> actions) {
  const INPUT move{.type = INPUT_MOUSE,
                   .mi = {.dx = ToSteps(point.x, SM_CXSCREEN),
                          .dy = ToSteps(point.y, SM_CYSCREEN),
                          .dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE}};
  std::vector inputs{move};
  // Each action names its place again: the X server's echo of an earlier move may come between.
  for (const DWORD action : actions) inputs.emplace_back(move).mi.dwFlags |= action;
  Send(inputs);
}

void PressKeys(std::initializer_list<WORD> keys) {
  std::vector<INPUT> inputs;
  for (const WORD key : keys) inputs.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = key}});
  for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) {
    inputs.push_back({.type = INPUT_KEYBOARD, .ki = {.wVk = *key, .dwFlags = KEYEVENTF_KEYUP}});
  }
  Send(inputs);
}

}  // namespace support
