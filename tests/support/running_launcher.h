// The launcher as a player meets it: through the pointer, the keys and the screen. Places are in
// pixels from the window's top-left corner. Every wait throws at its deadline.

#pragma once

#include <windows.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "build_paths.h"
#include "tests/support/image.h"
#include "tests/support/process.h"

namespace support {

inline constexpr RECT kArtworkBox{0, 0, 457, 209};
inline constexpr RECT kSkipBox{188, 192, 277, 209};
inline constexpr RECT kOnlineBox{120, 208, 345, 225};
inline constexpr RECT kOfflineBox{120, 225, 345, 242};
inline constexpr RECT kOptionsBox{120, 242, 345, 259};
inline constexpr RECT kExitBox{120, 259, 337, 276};
inline constexpr RECT kStripBox{144, 280, 329, 289};
inline constexpr RECT kLeftLabel{8, 272, 113, 289};
inline constexpr RECT kRightLabel{360, 272, 441, 289};

constexpr POINT Middle(const RECT& box) {
  return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

inline constexpr POINT kOnline = Middle(kOnlineBox);
inline constexpr POINT kOffline = Middle(kOfflineBox);
inline constexpr POINT kOptions = Middle(kOptionsBox);
inline constexpr POINT kExit = Middle(kExitBox);
inline constexpr POINT kSkip = Middle(kSkipBox);
inline constexpr POINT kBareSurface{60, 240};
inline constexpr POINT kOutside{-50, 240};

// The button that is highlighted.
enum class Lit { None, Online, Offline, Options, Exit };

// Moves the pointer away from where the window will appear.
struct ParkedPointer {
  ParkedPointer();
};

class RunningLauncher : ParkedPointer, public Process {
 public:
  // Returns when the window is painted and has the focus.
  explicit RunningLauncher(const std::filesystem::path& program = kLauncher,
                           const std::filesystem::path& currentFolder = L"C:\\windows");

  [[nodiscard]] HWND Window() const { return window_; }
  [[nodiscard]] Image Screenshot() const;
  [[nodiscard]] bool SkipIsChecked() const;

  void Pointer(POINT point, std::initializer_list<DWORD> actions = {}) const;
  void Click(POINT point) const { Pointer(point, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}); }

  // Right to the pixel, the three captions' boxes aside.
  void WaitForLook(Lit lit) const;
  void WaitForFocus(const RECT& box) const;

  // Returns once the launcher has dealt with all input so far, so that a test can tell that
  // nothing came of it. Throws if the launcher has ended or shows a message.
  void Settle() const;

  // Waits for a message box, clicks OK and gives its text. Throws unless the box has the
  // application's title, that one button and no icon, and blocks the window.
  [[nodiscard]] std::wstring DismissMessage() const;

 private:
  [[nodiscard]] RECT FocusedBox() const;

  HWND window_;
};

// A window of another application's, which takes the focus.
forms::OwnedWindow SwitchToAnotherWindow();

}  // namespace support
