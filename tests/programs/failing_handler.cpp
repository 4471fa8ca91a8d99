// The launcher's window, with an Exit button whose handler fails.

#include <windows.h>

#include <stdexcept>

#include "assets/main_window.h"
#include "forms/application.h"
#include "forms/form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  forms::Application application(assets::kApplicationTitle);
  forms::Form form(application, assets::kMainWindow);
  form.FindPictureBox(L"Picture4").OnClick([] { throw std::runtime_error("Out of luck"); });
  form.Run();
  return 0;
}
