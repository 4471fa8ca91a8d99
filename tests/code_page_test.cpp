// Runs three times: in a single-byte, a double-byte and the UTF-8 ANSI code page.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "registry/bas_registry.h"
#include "tests/support/game_folder.h"
#include "tests/support/running_launcher.h"
#include "tests/support/stored_value.h"

namespace {

using namespace support;

class CodePage : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_STREQ(std::to_string(GetACP()).c_str(), std::getenv("EXPECTED_CODE_PAGE"));
  }
};

TEST_F(CodePage, RegistryNamesAndTextsPassThroughItWhole) {
  const std::wstring text = GetACP() == 1252 ? L"Café €" : L"ゲーム表";
  const wchar_t* const key = L"Software\\LauncherTests";
  DeleteKey(key);

  basRegistry::WriteRegValue(HKEY_CURRENT_USER, key, text, L" " + text + L" ");
  EXPECT_EQ(Stored(key, text.c_str()), Text(text));
  EXPECT_EQ(basRegistry::ReadRegValue(HKEY_CURRENT_USER, key, text), basRegistry::RegValue(text));
}

TEST_F(CodePage, ProgramsStartFromTheLaunchersFolderWhateverItsName) {
  const GameFolder lookAlike(L"C:\\Game");
  SetFlag(Dword(4));
  // In code page 932 the second byte of 表 is that of a backslash.
  for (const std::filesystem::path folder : {L"C:\\Gāme", L"C:\\My ゲーム表", L"C:\\"}) {
    const GameFolder game(folder);
    const RunningLauncher launcher(game.Launcher());
    launcher.Click(kOptions);
    launcher.WaitForAllToEnd();
    EXPECT_EQ(game.Starts(), "option.exe [-autorun.exe] in " + folder.string() + ", flag 4\n");
  }
  EXPECT_EQ(lookAlike.Starts(), "");
}

}  // namespace
