// The benchmark's yardstick: a black window of the launcher's size, and nothing else.

#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW,
                              .hInstance = instance,
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)),
                              .lpszClassName = L"Empty"};
  RegisterClassW(&windowClass);
  CreateWindowExW(
      0, L"Empty", L"Empty", WS_POPUP | WS_VISIBLE, (GetSystemMetrics(SM_CXSCREEN) - 450) / 2,
      (GetSystemMetrics(SM_CYSCREEN) - 291) / 2, 450, 291, nullptr, nullptr, instance, nullptr);
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
