// The running program: its title, its messages, its folder and its end.

#pragma once

#include <functional>
#include <string>

namespace forms {

class Application {
 public:
  explicit Application(const wchar_t* title) : title_(title) {}

  // Runs the whole of the program. An error that leaves `body` is shown in a message box and ends
  // the program with a non-zero status.
  void Run(const std::function<void()>& body) const noexcept;

  // Calls an event's handler, if it has one, and treats its errors as Run does, so that none
  // reaches a stack frame of Windows. A message box and the shell both pump messages: an event
  // that arrives while another's handler is still running is dropped.
  template <typename... Arguments>
  void Raise(const std::function<void(Arguments...)>& handler, Arguments... arguments) noexcept {
    if (!handler || handling_) return;
    handling_ = true;
    Run([&] { handler(arguments...); });
    handling_ = false;
  }

  // Shows the text under the application's title, with an OK button, and waits for the user.
  void ShowMessage(const std::wstring& text) const;

 private:
  const wchar_t* title_;
  bool handling_ = false;
};

// Ends the program at once, with the status 0. No destructor of the caller's runs.
[[noreturn]] void End();

// The folder of the running executable, ending in a backslash.
std::wstring ExecutableFolder();

// Has COM initialised on this thread, as a single-threaded apartment, for as long as it lives.
// The shell needs that; it is not done at start, which it would slow down.
class ComApartment {
 public:
  ComApartment();
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;
  ~ComApartment();

 private:
  bool entered_;
};

}  // namespace forms
