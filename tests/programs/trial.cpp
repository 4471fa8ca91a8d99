// trial [SCREENSHOT]
//
// Opens the launcher among stand-ins for the game, and tells what it did. Given the name of a PNG
// file, it saves a screenshot there and clicks Online game itself.

#include <windows.h>

#include <objidl.h>
// GDI+ needs the header above.
#include <gdiplus.h>

#include <exception>
#include <filesystem>
#include <iostream>

#include "forms/check.h"
#include "tests/support/game_folder.h"
#include "tests/support/running_launcher.h"
#include "tests/support/stored_value.h"

namespace {

using namespace support;

void SavePng(Image image, const std::filesystem::path& file) {
  constexpr CLSID kPngEncoder{
      0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0, 0, 0xF8, 0x1E, 0xF3, 0x2E}};
  const Gdiplus::GdiplusStartupInput input;
  ULONG_PTR token = 0;
  Gdiplus::GdiplusStartup(&token, &input, nullptr);
  Gdiplus::Bitmap bitmap(image.width, image.height, image.width * 4, PixelFormat32bppRGB,
                         reinterpret_cast<BYTE*>(image.pixels.data()));
  forms::Check(bitmap.Save(file.c_str(), &kPngEncoder, nullptr) == Gdiplus::Ok,
               "Saving the screenshot");
}

void PlayUnattended(const GameFolder& game, const char* screenshot) {
  const RunningLauncher launcher(game.Launcher());
  launcher.Pointer(kOnline);
  launcher.WaitForLook(Lit::Online);
  SavePng(launcher.Screenshot(), screenshot);
  launcher.Click(kOnline);
  launcher.WaitForAllToEnd();
}

void LetTheUserPlay(const GameFolder& game) {
  const Process launcher(game.Launcher());
  WaitForSingleObject(launcher.Handle(), INFINITE);
  launcher.WaitForAllToEnd();
}

DWORD FlagNumber() {
  DWORD number = 0;
  Flag().value().bytes.copy(reinterpret_cast<char*>(&number), sizeof number);
  return number;
}

}  // namespace

int main(int argc, char** argv) try {
  const GameFolder game;
  SetFlag(Dword(0x43));
  const DWORD before = FlagNumber();

  if (argc > 1) {
    PlayUnattended(game, argv[1]);
  } else {
    LetTheUserPlay(game);
  }

  std::cout << "Started:   " << (game.Starts().empty() ? "nothing\n" : game.Starts()) << std::hex
            << std::uppercase << "CTRLFLAG1: 0x" << before << " before, 0x" << FlagNumber()
            << " after\n";
  return 0;
} catch (const std::exception& error) {
  std::cerr << "error: " << error.what() << '\n';
  return 1;
}
