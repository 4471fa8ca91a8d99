/*
 * Connects the window's picture boxes to what the launcher does. The constructor hooks up the
 * events, and buttons_ ties each clickable box to the hidden boxes that hold its two images. Mouse
 * moves change the highlight, with HoverState remembering where it is. A click on a game button
 * reads the flag, writes it back for online or offline play and then opens the program.
 */
#include "launcher/main.h"

#include "assets/main_window.h"
#include "forms/text.h"
#include "forms/value.h"
#include "registry/bas_registry.h"

namespace launcher {
namespace {

constexpr GameStart kOnlineGame{.play = Play::Online,
                                .skipping = {L"tavik.exe", L"-online"},
                                .regular = {L"online.exe", L"-autorun.exe"}};
constexpr GameStart kOfflineGame{.play = Play::Offline,
                                 .skipping = {L"tavik.exe", L"-offline"},
                                 .regular = {L"offline.exe", L"-autorun.exe"}};
constexpr Program kOptions{L"option.exe", L"-autorun.exe"};

constexpr const wchar_t* kStartFailed = L"Unable to load program.";
constexpr const wchar_t* kFlagUnusable =
    L"Unable to start the game: its setting CTRLFLAG1 in "
    L"HKEY_CURRENT_USER\\Software\\Kelvane\\TAVIKV2 is missing or is not a valid number. "
    L"Check that the game is set up for this Windows user. Nothing was changed.";

}  // namespace

Main::Main(forms::Application& application)
    : application_(application),
      form_(application, assets::kMainWindow),
      buttons_{{
          {1, Box(L"Picture2"), Box(L"Picture6"), Box(L"Picture10")},  // Online game
          {2, Box(L"Picture3"), Box(L"Picture7"), Box(L"Picture11")},  // Offline game
          {3, Box(L"Picture5"), Box(L"Picture8"), Box(L"Picture12")},  // Options
          {4, Box(L"Picture4"), Box(L"Picture9"), Box(L"Picture13")},  // Exit
      }} {
  form_.OnLoad([this] { HoverState = 0; });
  form_.OnLostFocus([this] { ResetButtons(); });

  Box(L"Picture1").OnMouseMove([this](forms::MouseState) { ResetButtons(); });   // The artwork
  Box(L"Picture14").OnMouseMove([this](forms::MouseState) { ResetButtons(); });  // The strip
  for (const Button& button : buttons_) {
    // The captured reference points into buttons_, which lives as long as this object. The object
    // must therefore stay where it was built.
    button.box.OnMouseMove([this, &button](forms::MouseState) { Highlight(button); });
  }

  Box(L"Picture2").OnClick([this] { StartGame(kOnlineGame); });
  Box(L"Picture3").OnClick([this] { StartGame(kOfflineGame); });
  Box(L"Picture5").OnClick([this] { OpenAndEnd(GetDesktopWindow(), kOptions); });
  Box(L"Picture4").OnClick(forms::End);
}

std::int32_t Main::StartDoc(std::wstring& DocName) {
  HWND owner = GetDesktopWindow();
  const std::string document = forms::ToAnsi(DocName);
  const std::int32_t result = ShellOpen(owner, document, "", "C:\\");
  DocName = forms::FromAnsi(document);
  return result;
}

void Main::Highlight(const Button& button) {
  // Mouse moves keep coming over the same button, and without this each would swap its picture to
  // normal and back.
  if (HoverState == button.number) return;
  // The pointer can pass from one button straight to another, so the old highlight is cleared
  // here. This also sets HoverState to 0, so the new number has to be stored afterwards.
  ResetButtons();
  button.box.SetPicture(button.highlight.Picture());
  HoverState = button.number;
}

void Main::ResetButtons() {
  for (const Button& button : buttons_) button.box.SetPicture(button.normal.Picture());
  HoverState = 0;
}

void Main::StartGame(const GameStart& start) {
  try {
    ReadControlFlag();
  } catch (const forms::ConversionError&) {
    // The flag's other bits are the game's, so there is no value that could stand in for it.
    application_.ShowMessage(kFlagUnusable);
    // End does not return, so digits from an earlier read never reach the write below.
    forms::End();
  }
  // Written before the program is opened, so that the game finds the new flag when it starts. A
  // write that the registry refuses goes unnoticed, and the game starts all the same.
  basRegistry::WriteRegValue(HKEY_CURRENT_USER, kFlagKeyPath, kFlagName,
                             FlagFor(start.play, FlagMode, FlagLowDigit));

  HWND owner = GetDesktopWindow();
  const bool skip = form_.FindCheckBox(L"SkipOn").Value() == forms::CheckBox::kChecked;
  OpenAndEnd(owner, skip ? start.skipping : start.regular);
}

void Main::ReadControlFlag() {
  // A flag that can't be converted throws here, before either member changes.
  const FlagDigits digits =
      ClassifyFlag(basRegistry::ReadRegValue(HKEY_CURRENT_USER, kFlagKeyPath, kFlagName));
  FlagLowDigit = digits.lowDigit;
  FlagMode = digits.mode;
}

void Main::OpenAndEnd(HWND owner, const Program& program) const {
  if (!OpenProgram(owner, program, forms::ExecutableFolder()))
    application_.ShowMessage(kStartFailed);
  forms::End();
}

}  // namespace launcher
