// The call to the shell, what its result means, and StartDoc.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "launcher/main.h"
#include "tests/support/game_folder.h"
#include "tests/support/running_launcher.h"
#include "tests/support/wait.h"

namespace {

using namespace support;

// Clicks Options in the launcher that is linked with fake_windows, and gives the shell's record.
std::string ClickOptionsOnFakes(const wchar_t* folder, const wchar_t* shellResult, bool fails) {
  SetEnvironmentVariableW(L"FAKE_SHELL_RESULT", shellResult);
  SetEnvironmentVariableW(L"PATH", kPrograms.c_str());  // For the library.
  const GameFolder game(folder, kPrograms / "launcher_on_fakes.exe");
  const RunningLauncher launcher(game.Launcher(), game.Path());
  launcher.Click(kOptions);
  if (fails) {
    EXPECT_EQ(launcher.DismissMessage(), L"Unable to load program.");
  }
  launcher.WaitForAllToEnd();
  return game.Starts();
}

TEST(Shell, IsCalledOnceAndFailsWithASignedResultOf32OrLess) {
  const struct {
    const wchar_t* result;
    bool fails;
  } rows[] = {{L"33", false}, {L"32", true}, {L"-2147483648", true}};
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.result));
    EXPECT_EQ(ClickOptionsOnFakes(L"C:\\Game", row.result, row.fails),
              "desktop|Open|C:\\Game\\option.exe|-autorun.exe|C:\\Game\\|1|STA\n");
  }
}

TEST(Shell, IsNotCalledForAFolderThatTheCodePageCannotName) {
  EXPECT_EQ(ClickOptionsOnFakes(L"C:\\Gāme", L"33", /*fails=*/true), "");
}

TEST(StartDoc, OpensWhatItIsGivenInTheRootOfC) {
  const GameFolder game;
  std::wstring name = L"C:\\Game\\tavik.exe";
  EXPECT_GT(launcher::Main::StartDoc(name), 32);
  EXPECT_EQ(name, L"C:\\Game\\tavik.exe");
  WaitUntil("the program's record", [&] { return game.Starts().ends_with('\n'); });
  EXPECT_TRUE(game.Starts().starts_with("tavik.exe [] in C:\\, ")) << game.Starts();
  WaitUntil("the program to end", [&] { return DeleteFileW(name.c_str()); });
}

TEST(StartDoc, GivesTheShellsErrorAndTheNameAsTheShellSawIt) {
  std::wstring name = L"Gāmé ゲ.exe";
  EXPECT_EQ(launcher::Main::StartDoc(name), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(name, L"Gamé ?.exe");
}

}  // namespace
