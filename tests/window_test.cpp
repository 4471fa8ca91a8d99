// The real window: its place and look, the focus, what is a click, and how it ends.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/game_folder.h"
#include "tests/support/input.h"
#include "tests/support/running_launcher.h"
#include "tests/support/stored_value.h"

namespace {

using namespace support;

constexpr DWORD kDown = MOUSEEVENTF_LEFTDOWN;
constexpr DWORD kUp = MOUSEEVENTF_LEFTUP;

// Starting it also checks every picture, pixel for pixel: see RunningLauncher.
TEST(Window, IsCenteredBorderlessAndOffTheTaskbarButInAltTab) {
  const RunningLauncher launcher;
  WINDOWINFO window{.cbSize = sizeof window};
  ASSERT_TRUE(GetWindowInfo(launcher.Window(), &window));

  // A window of 450 by 291 leaves 574 columns and 477 rows: half of each, rounded down, is 287 and
  // 238.
  EXPECT_EQ(Describe(window.rcWindow), "x 287-736, y 238-528");  // On 1024 by 768.
  // Equal rectangles mean no border and no title bar.
  EXPECT_EQ(Describe(window.rcClient), Describe(window.rcWindow));

  EXPECT_TRUE(window.dwStyle & WS_CLIPCHILDREN);  // Or the form flickers through its controls.

  // The hidden owner keeps the window off the taskbar, unless WS_EX_APPWINDOW forces it on.
  // WS_EX_TOOLWINDOW would take it out of Alt+Tab.
  HWND owner = GetWindow(launcher.Window(), GW_OWNER);
  ASSERT_NE(owner, nullptr);
  EXPECT_FALSE(IsWindowVisible(owner));
  EXPECT_EQ(window.dwExStyle & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW), 0U);
}

TEST(Window, ShowsItsCaptionsWholeInWhiteOnBlack) {
  const RunningLauncher launcher;
  // The constructor's check of the look leaves the captions out, so they may not be painted yet.
  launcher.Settle();
  const Image screenshot = launcher.Screenshot();

  const auto written = [](const wchar_t* caption, int width, UINT alignment) {
    return Draw(width, 17, [&](HDC dc) {
      SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
      SetTextColor(dc, RGB(255, 255, 255));
      SetBkColor(dc, RGB(0, 0, 0));
      RECT line{0, 0, width, 17};
      DrawTextW(dc, caption, -1, &line, DT_SINGLELINE | alignment);
    });
  };
  // Cut down to the lit pixels, two images compare equal wherever the text stands in them.
  const auto ink = [](const Image& image) { return image.Part(image.Bounds()); };

  EXPECT_TRUE(screenshot.Part(kLeftLabel) == written(L"Quorin Loader ver1.3", 105, DT_LEFT));
  // The comparison above would also pass if both texts were cut off at 105 pixels. At 200 there is
  // room to spare, so this one shows that the caption is whole.
  EXPECT_TRUE(ink(screenshot.Part(kLeftLabel)) ==
              ink(written(L"Quorin Loader ver1.3", 200, DT_LEFT)));
  EXPECT_TRUE(screenshot.Part(kRightLabel) == written(L"FINAL release", 81, DT_RIGHT));
  // Leaves out the 14 columns at the left, beside the caption.
  const RECT besideTheBox{kSkipBox.left + 14, kSkipBox.top, kSkipBox.right, kSkipBox.bottom};
  EXPECT_TRUE(ink(screenshot.Part(besideTheBox)) == ink(written(L"Skip to Game", 200, DT_LEFT)));
}

TEST(Window, TabFollowsTheTabIndexBothWays) {
  const RunningLauncher launcher;
  // Exit comes before Options here, though it stands below it. The seventh Tab returns to the
  // artwork, where the focus began, so going back starts with the strip.
  for (const RECT& box :
       {kOnlineBox, kOfflineBox, kExitBox, kOptionsBox, kSkipBox, kStripBox, kArtworkBox}) {
    PressKeys({VK_TAB});
    launcher.WaitForFocus(box);
  }
  for (const RECT& box : {kStripBox, kSkipBox, kOptionsBox}) {
    PressKeys({VK_SHIFT, VK_TAB});
    launcher.WaitForFocus(box);
  }
}

TEST(Window, SpaceTogglesTheFocusedCheckBoxAndNoKeyDoesMore) {
  const RunningLauncher launcher;
  for (const RECT& box : {kOnlineBox, kOfflineBox, kExitBox, kOptionsBox, kSkipBox}) {
    // Checked before each box, this shows that Space on the boxes before it left the check box
    // alone. Only the last round, on the check box, may change it.
    EXPECT_FALSE(launcher.SkipIsChecked());
    PressKeys({VK_TAB});
    for (const WORD key : std::initializer_list<WORD>{VK_RETURN, VK_ESCAPE, VK_DOWN, VK_SPACE})
      PressKeys({key});
    launcher.Settle();
    // The focus is still on the same box, so Down has not moved it.
    launcher.WaitForFocus(box);
  }
  EXPECT_TRUE(launcher.SkipIsChecked());
}

TEST(Window, GivesTheFocusBackWhenThePlayerReturns) {
  const RunningLauncher launcher;
  launcher.Click(kSkip);
  launcher.WaitForFocus(kSkipBox);

  const auto other = SwitchToAnotherWindow();
  // The surface is no control, so this click only brings the window to the front, and the focus
  // must return to the check box by itself.
  launcher.Click(kBareSurface);
  launcher.WaitForFocus(kSkipBox);
}

TEST(Window, IgnoresWhatIsNoClickOnAButton) {
  // Right and bottom edges are exclusive: 337, 259 is the first column past Exit and the first row
  // below Options, so it hits neither. The point 200, 208 lies in both the Online box and the
  // check box.
  const struct {
    const char* what;
    POINT press;
    POINT release;
  } rows[] = {
      {"the artwork", {225, 100}, {225, 100}},
      {"the strip", Middle(kStripBox), Middle(kStripBox)},
      {"a label", Middle(kLeftLabel), Middle(kLeftLabel)},
      {"right of Exit", {337, 259}, {337, 259}},
      {"dragged off onto the surface", kExit, kBareSurface},
      {"dragged on, with no press", kBareSurface, kExit},
      {"dragged out of the window", kExit, kOutside},
      {"dragged to another button", kOptions, kExit},
      {"dragged onto the check box's overlap", kOnline, {200, 208}},
  };
  // All rows share one launcher, so each must leave it running and without a message.
  const RunningLauncher launcher;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    launcher.Pointer(row.press, {kDown});
    launcher.Settle();  // A box that hasn't seen the press yet gets no release from outside.
    launcher.Pointer(row.release, {kUp});
    // Settle throws if the launcher has ended or shows a message, so its silence is the proof that
    // nothing was clicked.
    ASSERT_NO_THROW(launcher.Settle());
  }
  launcher.Pointer(kExit, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
  launcher.Settle();
  // The last row let go over the check box, which must not have toggled it.
  EXPECT_FALSE(launcher.SkipIsChecked());

  launcher.Click(kExit);  // None of that has left the window deaf.
  EXPECT_EQ(launcher.WaitForExit(), 0U);
}

TEST(Window, APressFocusesItsBoxAndEndsWhenTheFocusLeaves) {
  const RunningLauncher launcher;
  launcher.Pointer(kExit, {kDown});
  launcher.WaitForFocus(kExitBox);

  // The button is still held down while the focus goes. The release then falls on Exit, but the
  // launcher must keep running.
  const auto other = SwitchToAnotherWindow();
  launcher.Settle();
  launcher.Pointer(kExit, {kUp});
  EXPECT_NO_THROW(launcher.Settle());
}

TEST(Window, CheckBoxLiesOverTheTopRowOfOnlineGame) {
  const GameFolder game;
  SetFlag(Dword(0));
  const RunningLauncher launcher(game.Launcher());
  // Column 276 and row 208 are the last of the check box, so this click is not for Online. One row
  // lower, only Online is left, and the single start listed below comes from there.
  launcher.Click({276, 208});
  launcher.Click({276, 209});
  launcher.WaitForAllToEnd();
  EXPECT_EQ(game.Starts(), "tavik.exe [-online] in C:\\Game, flag 90\n");
}

TEST(Window, ExitEndsItAndKeepsNothing) {
  const GameFolder game;
  SetFlag(std::nullopt);
  {
    // This block ends the first launcher before another is started to look at the check box.
    const RunningLauncher launcher(game.Launcher());
    launcher.Click(kSkip);
    // The last pixel of the Exit box, whose edges are 337 and 276.
    launcher.Click({336, 275});
    launcher.WaitForAllToEnd();
  }
  EXPECT_EQ(game.Starts(), "");
  // SetFlag removed the key at the start, so finding it here would mean that the launcher had
  // written it.
  EXPECT_FALSE(KeyExists(kVendorKey));
  EXPECT_FALSE(RunningLauncher(game.Launcher()).SkipIsChecked());
}

TEST(Window, AltF4EndsIt) {
  const RunningLauncher launcher;
  // Alt stays down while F4 is pressed, since keys are released in reverse order.
  PressKeys({VK_MENU, VK_F4});
  EXPECT_EQ(launcher.WaitForExit(), 0U);
}

}  // namespace
