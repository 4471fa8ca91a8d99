// The launcher's window, and what it does on each event.

#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/application.h"
#include "forms/form.h"
#include "launcher/control_flag.h"
#include "launcher/shell.h"

#undef StartDoc  // <windows.h> has a printing function of that name, as a macro.

namespace launcher {

// What a game button does.
struct GameStart {
  Play play;
  Program skipping;  // With "Skip to Game" checked.
  Program regular;
};

class Main {
 public:
  // Builds the window, still hidden. Throws std::runtime_error when it can't.
  explicit Main(forms::Application& application);

  // Shows the window, and returns if it is closed from outside. Each button ends the program.
  void Run() { form_.Run(); }

  // Asks the shell to open a document, with C:\ as the working folder, and gives the shell's
  // result: 32 or less is a failure. DocName is left as the shell saw it, in the characters of the
  // ANSI code page.
  static std::int32_t StartDoc(std::wstring& DocName);

 private:
  struct Button {
    std::int16_t number;
    forms::PictureBox& box;
    const forms::PictureBox& normal;  // The hidden boxes that hold its two images.
    const forms::PictureBox& highlight;
  };

  forms::PictureBox& Box(std::wstring_view name) { return form_.FindPictureBox(name); }

  void Highlight(const Button& button);
  void ResetButtons();

  [[noreturn]] void StartGame(const GameStart& start);
  void ReadControlFlag();
  [[noreturn]] void OpenAndEnd(HWND owner, const Program& program) const;

  forms::Application& application_;
  forms::Form form_;
  const std::array<Button, 4> buttons_;

  std::int16_t FlagMode = 0;  // These two are the FlagDigits of the flag last read.
  std::wstring FlagLowDigit;
  std::int16_t HoverState = 0;  // The number of the highlighted button, or 0.
};

}  // namespace launcher
