// From a click in the real window to the program that starts, and the flag that it finds.

#include <windows.h>

#include <gtest/gtest.h>
#include <sddl.h>

#include <filesystem>
#include <optional>

#include "forms/handles.h"
#include "tests/support/game_folder.h"
#include "tests/support/running_launcher.h"
#include "tests/support/stored_value.h"
#include "tests/support/wait.h"

namespace {

using namespace support;

TEST(GameStart, EachButtonStartsItsProgramInTheLaunchersFolder) {
  const struct {
    POINT button;
    // One click checks the box, and a second clears it again.
    int skipClicks;
    StoredValue flag;
    // The flag is the one that the started program found. The text 26 is 1A in hexadecimal; its
    // first digit has neither bit 4 nor bit 2, so offline play makes it 8A. The options button
    // leaves the flag as it was.
    const char* started;
  } rows[] = {
      {kOnline, 0, Dword(0x5C3), "online.exe [-autorun.exe] in C:\\Game, flag D3\n"},
      {kOnline, 1, Dword(0x5C3), "tavik.exe [-online] in C:\\Game, flag D3\n"},
      {kOffline, 2, Text(L"26"), "offline.exe [-autorun.exe] in C:\\Game, flag 8A\n"},
      {kOffline, 1, Dword(0xB7), "tavik.exe [-offline] in C:\\Game, flag A7\n"},
      {kOptions, 1, Dword(0x5C3), "option.exe [-autorun.exe] in C:\\Game, flag 5C3\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.started);
    const GameFolder game;
    const RunningLauncher launcher(game.Launcher());
    SetFlag(row.flag);  // Only now: it is read at the click, not at the start.
    for (int click = 0; click < row.skipClicks; ++click) launcher.Click(kSkip);
    launcher.Click(row.button);
    // The launcher ends without waiting for the program it opened, so the record is complete only
    // when both are gone.
    launcher.WaitForAllToEnd();
    EXPECT_EQ(game.Starts(), row.started);
  }
}

TEST(GameStart, ADoubleClickStartsOneProgramAndTheLauncherDoesNotWaitForIt) {
  // Keeps the started program running until the event is set, so that the test can see it outlive
  // the launcher. It has to exist before the launcher starts anything.
  const OwnedHandle hold(CreateEventW(nullptr, TRUE, FALSE, L"HoldStandIn"));
  const GameFolder game;
  SetFlag(Dword(4));
  const RunningLauncher launcher(game.Launcher());
  // The four events go out in one call, so the second click can come while the first is still
  // being handled.
  launcher.Pointer(kOnline, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN,
                             MOUSEEVENTF_LEFTUP});

  EXPECT_EQ(launcher.WaitForExit(), 0U);
  // The launcher has already exited, so the one process still counted is the game.
  WaitUntil("the game to run on alone",
            [&] { return !game.Starts().empty() && launcher.CountRunning() == 1; });

  SetEvent(hold.get());
  launcher.WaitForAllToEnd();
  EXPECT_EQ(game.Starts(), "online.exe [-autorun.exe] in C:\\Game, flag D4\n");
}

TEST(GameStart, AMissingProgramIsReportedAndNotLookedForElsewhere) {
  const GameFolder game(L"C:\\My Games");
  std::filesystem::remove(game.Path() / "offline.exe");
  // These two folders hold an offline.exe as well, in places where the shell would look for a bare
  // name: the current folder and the PATH.
  const GameFolder current(L"C:\\Current");
  const GameFolder onPath(L"C:\\windows\\system32");
  SetFlag(Dword(0xB7));

  const RunningLauncher launcher(game.Launcher(), current.Path());
  launcher.Click(kOffline);
  EXPECT_EQ(launcher.DismissMessage(), L"Unable to load program.");
  launcher.WaitForAllToEnd();
  EXPECT_EQ(game.Starts() + current.Starts() + onPath.Starts(), "");
  // The flag is written before the start is tried, so it changes even though the start fails: B7
  // has bit 2 without bit 4, which gives A7 offline.
  EXPECT_EQ(Flag(), Dword(0xA7));
}

TEST(GameStart, AFolderNamedLikeAVariableIsNotTakenForItsValue) {
  // The launcher inherits this variable. If the shell put in its value, the path would lead to
  // C:\\Elsewhere, and nothing would be recorded in the game's own folder.
  SetEnvironmentVariableW(L"GAME_FOLDER", L"Elsewhere");
  const GameFolder elsewhere(L"C:\\Elsewhere");
  const GameFolder game(L"C:\\%GAME_FOLDER%");
  SetFlag(Dword(4));
  const RunningLauncher launcher(game.Launcher());
  launcher.Click(kOptions);
  launcher.WaitForAllToEnd();
  EXPECT_EQ(game.Starts(), "option.exe [-autorun.exe] in C:\\%GAME_FOLDER%, flag 4\n");
}

TEST(GameStart, AnUnusableFlagIsExplainedAndNothingIsWrittenOrStarted) {
  // Each row fails in its own way. Text is read as decimal, so "1A" is no number; 2147483648 is
  // one more than 32 signed bits can hold; and REG_EXPAND_SZ is not a type that the launcher
  // reads, even with a good number in it.
  const struct {
    const char* what;
    POINT button;
    std::optional<StoredValue> flag;
  } rows[] = {
      {"missing", kOnline, std::nullopt},
      {"no number", kOffline, Text(L"1A")},
      {"too large", kOnline, Text(L"2147483648")},
      {"of another type", kOffline, Text(L"26", REG_EXPAND_SZ)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    const GameFolder game;
    SetFlag(row.flag);
    const RunningLauncher launcher(game.Launcher());
    launcher.Click(row.button);
    EXPECT_EQ(launcher.DismissMessage(),
              L"Unable to start the game: its setting CTRLFLAG1 in "
              L"HKEY_CURRENT_USER\\Software\\Kelvane\\TAVIKV2 is missing or is not a valid number. "
              L"Check that the game is set up for this Windows user. Nothing was changed.");
    launcher.WaitForAllToEnd();
    EXPECT_EQ(game.Starts(), "");
    EXPECT_EQ(Flag(), row.flag);
    // Reading must not create the key: where there was no flag, there must be no key afterwards
    // either.
    EXPECT_EQ(KeyExists(kVendorKey), row.flag.has_value());
  }
}

TEST(GameStart, GoesOnWhenTheFlagCannotBeWritten) {
  const GameFolder game;
  SetFlag(Dword(4));

  // Everyone may read the key and delete it, and nobody may set a value.
  PSECURITY_DESCRIPTOR rights = nullptr;
  ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorW(
      L"D:P(A;;KRSD;;;WD)", SDDL_REVISION_1, &rights, nullptr));
  // The conversion allocates the descriptor, and the caller has to release it with LocalFree.
  const forms::Owned<HLOCAL, LocalFree> ownedRights(rights);
  HKEY key = nullptr;
  // Opened with full access while that is still allowed, since changing the key's rights needs
  // more than the new rights grant.
  RegOpenKeyExW(HKEY_CURRENT_USER, kGameKey, 0, KEY_ALL_ACCESS, &key);
  const OwnedKey ownedKey(key);
  ASSERT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, rights), ERROR_SUCCESS);

  const RunningLauncher launcher(game.Launcher());
  launcher.Click(kOnline);
  launcher.WaitForAllToEnd();
  // Flag 4 and not D4 shows that the write was refused, and the game started nevertheless.
  EXPECT_EQ(game.Starts(), "online.exe [-autorun.exe] in C:\\Game, flag 4\n");
}

}  // namespace
