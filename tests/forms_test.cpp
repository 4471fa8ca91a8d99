// What the forms runtime promises and the launcher's own window doesn't show.

#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "assets/main_window.h"
#include "forms/form.h"
#include "tests/support/running_launcher.h"

namespace {

using namespace support;

TEST(Forms, RaisesLoadOnceBeforeShowingTheWindow) {
  forms::Application application(L"Test");
  forms::Form form(application, assets::kMainWindow);
  std::string events;
  form.OnLoad([&] { events += IsWindowVisible(form.Handle()) ? "Load, shown;" : "Load, hidden;"; });
  // Posted and not sent, so it waits in the queue until Run takes messages, and then ends a loop
  // that would otherwise wait for a user.
  PostMessageW(form.Handle(), WM_CLOSE, 0, 0);
  form.Run();
  EXPECT_EQ(events, "Load, hidden;");
}

TEST(Forms, RepaintsABoxOnlyForAnotherPicture) {
  forms::Application application(L"Test");
  forms::Form form(application, assets::kMainWindow);
  forms::PictureBox& button = form.FindPictureBox(L"Picture2");
  ShowWindow(form.Handle(), SW_SHOW);
  // Paints what showing the window left pending. Otherwise the first check below would find that
  // and not the effect of SetPicture.
  RedrawWindow(form.Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

  // Picture6 holds the normal image, which the button already shows. Picture10 holds the
  // highlighted one.
  button.SetPicture(form.FindPictureBox(L"Picture6").Picture());
  EXPECT_FALSE(GetUpdateRect(button.Handle(), nullptr, FALSE));
  button.SetPicture(form.FindPictureBox(L"Picture10").Picture());
  EXPECT_TRUE(GetUpdateRect(button.Handle(), nullptr, FALSE));
}

// Here, because Wine doesn't tell one process the icon of another's window.
TEST(Forms, GivesTheIconToTheWindowAndItsOwner) {
  forms::Application application(L"Test");
  const forms::Form form(application, assets::kMainWindow);
  for (HWND window : {form.Handle(), GetWindow(form.Handle(), GW_OWNER)}) {
    EXPECT_NE(SendMessageW(window, WM_GETICON, ICON_BIG, 0), 0);
  }
}

TEST(Forms, RefusesAPictureThatIsCutShort) {
  const forms::FileBytes whole = assets::kMainWindow.picture;
  // The first cut leaves just 20 bytes and the second lacks only the last byte, so looking at the
  // start of the data is not enough to pass.
  EXPECT_THROW(forms::Picture(whole.first(20)), std::runtime_error);
  EXPECT_THROW(forms::Picture(whole.first(whole.size() - 1)), std::runtime_error);
}

TEST(Forms, ReportsAnErrorThatLeavesAHandlerAndEnds) {
  const RunningLauncher program(kPrograms / "failing_handler.exe");
  program.Click(kExit);
  EXPECT_EQ(program.DismissMessage(), L"The program must close because of an error: Out of luck");
  // Exit code 1 sets this end apart from a normal one, which gives 0.
  EXPECT_EQ(program.WaitForExit(), 1U);
}

}  // namespace
