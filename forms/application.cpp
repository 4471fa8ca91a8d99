#include "forms/application.h"

#include <windows.h>

#include <objbase.h>

#include <cstdlib>
#include <exception>

#include "forms/check.h"
#include "forms/text.h"

namespace forms {

void Application::Run(const std::function<void()>& body) const noexcept {
  try {
    body();
  } catch (const std::exception& error) {
    ShowMessage(L"The program must close because of an error: " + FromAnsi(error.what()));
    ExitProcess(EXIT_FAILURE);
  }
}

void Application::ShowMessage(const std::wstring& text) const {
  // MB_TASKMODAL disables the form even when it is not active, and so not the owner.
  MessageBoxW(GetActiveWindow(), text.c_str(), title_, MB_OK | MB_TASKMODAL);
}

void End() {
  ExitProcess(EXIT_SUCCESS);
}

std::wstring ExecutableFolder() {
  constexpr DWORD kLongestPath = 32768;
  std::wstring path(kLongestPath, L'\0');
  Check(GetModuleFileNameW(nullptr, path.data(), kLongestPath), "GetModuleFileName");
  return path.substr(0, path.rfind(L'\\') + 1);
}

ComApartment::ComApartment()
    : entered_(
          SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}

ComApartment::~ComApartment() {
  if (entered_) CoUninitialize();
}

}  // namespace forms
