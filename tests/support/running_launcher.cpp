/*
 * Works the launcher through real pointer input and judges it by the screen and by its window's
 * state. Construction has a fixed order: the pointer is parked, the process starts, its window is
 * found, and then the first look and focus are awaited. Expected looks are composed from the
 * pictures and compared with screenshots.
 */
#include "tests/support/running_launcher.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "forms/check.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"

namespace support {
namespace {

// Applied to both the expected and the captured image, so that text never decides a match. The
// black image must be at least as large as the largest box, the left label's 105 by 17.
void BlankCaptions(Image& image) {
  const Image black(110, 20);
  for (const RECT& box : {kSkipBox, kLeftLabel, kRightLabel}) image.Paste(black, box);
}

// The order counts. Row 208 lies in both the artwork and the Online box, so the button goes over
// the artwork. The check box's caption covers part of that row too, so the blanking comes last.
Image ComposeLook(Lit lit) {
  Image look(450, 291);
  look.Paste(LoadPicture("artwork"), {0, 0, 450, 209});
  look.Paste(LoadPicture(lit == Lit::Online ? "online_highlight" : "online_normal"), kOnlineBox);
  look.Paste(LoadPicture(lit == Lit::Offline ? "offline_highlight" : "offline_normal"),
             kOfflineBox);
  look.Paste(LoadPicture(lit == Lit::Options ? "options_highlight" : "options_normal"),
             kOptionsBox);
  look.Paste(LoadPicture(lit == Lit::Exit ? "exit_highlight" : "exit_normal"), kExitBox);
  BlankCaptions(look);
  return look;
}

RECT PlaceOf(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  return place;
}

// WM_GETTEXT also reads controls of another process, which GetWindowText does not. The message
// returns the length without the NUL, and the string is cut to that.
std::wstring TextOf(HWND window) {
  std::wstring text(1000, L'\0');
  text.resize(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
  return text;
}

bool HasLook(Image screenshot, Lit lit) {
  // Composed once, at the first call. The order must stay that of Lit, whose value is the index.
  static const std::array kLooks{ComposeLook(Lit::None), ComposeLook(Lit::Online),
                                 ComposeLook(Lit::Offline), ComposeLook(Lit::Options),
                                 ComposeLook(Lit::Exit)};
  BlankCaptions(screenshot);
  return screenshot == kLooks.at(static_cast<std::size_t>(lit));
}

}  // namespace

ParkedPointer::ParkedPointer() {
  // Above and to the left of the window, which opens at 287, 238 on a 1024 by 768 screen, so no
  // button starts out highlighted.
  UsePointer({100, 100}, {});
}

RunningLauncher::RunningLauncher(const std::filesystem::path& program,
                                 const std::filesystem::path& currentFolder)
    : Process(program, currentFolder), window_(WaitForWindow(L"TAVIK Loader")) {
  WaitForLook(Lit::None);
  WaitForFocus(kArtworkBox);
}

Image RunningLauncher::Screenshot() const {
  return CaptureScreen(PlaceOf(window_));
}

bool RunningLauncher::SkipIsChecked() const {
  HWND box = FindWindowExW(window_, nullptr, L"Button", L"Skip to Game");
  return SendMessageW(forms::Check(box, "FindWindowEx"), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void RunningLauncher::Pointer(POINT point, std::initializer_list<DWORD> actions) const {
  // The window has no border, so its client coordinates are the same as the places in the header.
  // Points outside, such as kOutside, are converted as well.
  forms::Check(ClientToScreen(window_, &point), "ClientToScreen");
  UsePointer(point, actions);
}

void RunningLauncher::WaitForLook(Lit lit) const {
  WaitUntil("the look with button " + std::to_string(static_cast<int>(lit)) + " lit",
            [&] { return HasLook(Screenshot(), lit); });
}

void RunningLauncher::WaitForFocus(const RECT& box) const {
  WaitUntil("the focus at " + Describe(box), [&] {
    return GetForegroundWindow() == window_ && Describe(FocusedBox()) == Describe(box);
  });
}

void RunningLauncher::Settle() const {
  // A window is asked to paint only when no input is waiting for it. The second round comes after
  // the painting that the input itself called for.
  const RECT barePixel{0, 290, 1, 291};
  for (int round = 0; round < 2; ++round) {
    // The bottom left pixel belongs to the form itself: the lowest boxes end at row 289.
    InvalidateRect(window_, &barePixel, FALSE);
    WaitUntil("the launcher to paint", [&] { return !GetUpdateRect(window_, nullptr, FALSE); });
  }
  // A modal message box disables the window it belongs to, and a window that is gone is not
  // visible.
  if (!IsWindowVisible(window_) || !IsWindowEnabled(window_)) {
    throw std::runtime_error("The launcher has ended, or shows a message");
  }
}

std::wstring RunningLauncher::DismissMessage() const {
  HWND box = WaitForWindow(L"ZEZIZivuvid");
  std::vector<HWND> controls;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    const bool hasContent = !TextOf(child).empty() || SendMessageW(child, STM_GETICON, 0, 0);
    if (IsWindowVisible(child) && hasContent) controls.push_back(child);
  }
  // An icon would count as a third control.
  if (controls.size() != 2 || IsWindowEnabled(window_)) {
    throw std::runtime_error("Not a modal message box with a text and one button");
  }
  HWND button = FindWindowExW(box, nullptr, L"Button", L"OK");
  // The text is read before the click, which closes the box. The two controls may come in either
  // order.
  std::wstring text = TextOf(controls[0] == button ? controls[1] : controls[0]);
  UsePointer(Middle(PlaceOf(forms::Check(button, "FindWindowEx"))),
             {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
  return text;
}

RECT RunningLauncher::FocusedBox() const {
  GUITHREADINFO thread{.cbSize = sizeof thread};
  GetGUIThreadInfo(GetWindowThreadProcessId(window_, nullptr), &thread);
  const RECT window = PlaceOf(window_);
  RECT box = PlaceOf(thread.hwndFocus);
  // With the window at 287, 238, a control at 407, 446 gives 120, 208, the corner of kOnlineBox.
  // With no focus the box stays empty and matches none.
  OffsetRect(&box, -window.left, -window.top);
  return box;
}

forms::OwnedWindow SwitchToAnotherWindow() {
  // The window belongs to the test's own thread and lasts as long as the caller keeps the result.
  // At 50 by 50 in the corner of the screen it doesn't cover the launcher.
  forms::OwnedWindow window(CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                            nullptr, nullptr, nullptr, nullptr));
  SetForegroundWindow(window.get());
  WaitUntil("the other window to be in front",
            [&] { return GetForegroundWindow() == window.get(); });
  return window;
}

}  // namespace support
