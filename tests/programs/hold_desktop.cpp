// Opens Wine's desktop, says so, and keeps it open until the standard input ends.

#include <windows.h>

#include <cstdio>

int main() {
  GetDesktopWindow();
  std::puts("ready");
  std::fflush(stdout);
  std::getchar();
  return 0;
}
