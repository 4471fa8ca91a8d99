// Which button the real window highlights.

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/input.h"
#include "tests/support/running_launcher.h"

namespace {

using namespace support;

TEST(Hover, FollowsThePointer) {
  const struct {
    const char* where;
    POINT point;
    Lit lit;
  } path[] = {
      {"left of Online game", {119, 208}, Lit::None},
      {"Online game, top left, over the artwork", {120, 208}, Lit::Online},
      {"the artwork, just above", {120, 207}, Lit::None},
      {"the check box, over Online game", {188, 208}, Lit::None},
      {"the check box, at its other end", {276, 208}, Lit::None},
      {"Online game, beside the check box", {277, 208}, Lit::Online},
      {"Online game, bottom right", {344, 224}, Lit::Online},
      {"Offline game, top right", {344, 225}, Lit::Offline},
      {"Options, top left", {120, 242}, Lit::Options},
      {"Offline game, bottom left", {120, 241}, Lit::Offline},
      {"right of Options", {345, 250}, Lit::Offline},
      {"Options, bottom right", {344, 258}, Lit::Options},
      {"right of Exit", {337, 259}, Lit::Options},
      {"Exit, top right", {336, 259}, Lit::Exit},
      {"between Exit and the strip", {200, 279}, Lit::Exit},
      {"the left label", Middle(kLeftLabel), Lit::Exit},
      {"the right label", Middle(kRightLabel), Lit::Exit},
      {"the check box", kSkip, Lit::Exit},
      {"outside the window", kOutside, Lit::Exit},
      {"a hidden holder, under which is the artwork", {40, 200}, Lit::None},
      {"Exit again, bottom left", {120, 275}, Lit::Exit},
      {"the strip, top left", {144, 280}, Lit::None},
      {"Exit once more", kExit, Lit::Exit},
      {"right of the strip", {329, 288}, Lit::Exit},
      {"the strip, bottom right", {328, 288}, Lit::None},
  };
  const RunningLauncher launcher;
  for (const auto& step : path) {
    SCOPED_TRACE(step.where);
    launcher.Pointer(step.point);
    launcher.Settle();
    ASSERT_NO_THROW(launcher.WaitForLook(step.lit));
  }
}

TEST(Hover, FollowsThePointerDuringAPress) {
  const RunningLauncher launcher;
  for (const POINT press : {kOnline, kSkip}) {
    launcher.Pointer(press, {MOUSEEVENTF_LEFTDOWN});
    launcher.Settle();
    launcher.Pointer(kOptions);
    launcher.WaitForLook(Lit::Options);
    launcher.Pointer({225, 100}, {MOUSEEVENTF_LEFTUP});
    launcher.WaitForLook(Lit::None);
  }
}

TEST(Hover, EndsWhenTheFocusGoesToAnotherApplicationNotAnotherControl) {
  const RunningLauncher launcher;
  launcher.Pointer(kOffline);
  launcher.WaitForLook(Lit::Offline);
  launcher.Pointer(kBareSurface);
  launcher.Settle();
  PressKeys({VK_TAB});
  launcher.Settle();
  launcher.WaitForLook(Lit::Offline);

  const auto other = SwitchToAnotherWindow();
  launcher.WaitForLook(Lit::None);

  launcher.Pointer(kOffline);
  launcher.WaitForLook(Lit::Offline);
}

}  // namespace
