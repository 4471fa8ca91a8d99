/*
 * Creates the application object, then builds the launcher's window and runs it inside
 * Application::Run.
 */
#include <windows.h>

#include "assets/main_window.h"
#include "forms/application.h"
#include "launcher/main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  forms::Application application(assets::kApplicationTitle);
  application.Run([&] { launcher::Main(application).Run(); });
  return 0;
}
