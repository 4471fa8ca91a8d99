// What the launcher costs, beside an empty window. Needs 64-bit Wine, into whose processes it
// looks.

#include <windows.h>

#include <psapi.h>
#include <winternl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "forms/check.h"
#include "tests/support/running_launcher.h"
#include "tests/support/wait.h"

namespace {

using namespace support;
using forms::Check;
namespace fs = std::filesystem;

constexpr int kRuns = 41;
constexpr int kHoverChanges = 10'000;
constexpr int kIdleSeconds = 10;
constexpr RECT kWindowOnScreen{287, 238, 737, 529};

double ResidentKilobytes(const Process& process) {
  PROCESS_MEMORY_COUNTERS memory{};
  Check(GetProcessMemoryInfo(process.Handle(), &memory, sizeof memory), "GetProcessMemoryInfo");
  return static_cast<double>(memory.WorkingSetSize) / 1024;
}

// Wine's GetGuiResources always gives 0, so this counts the used entries of the process's table.
std::ptrdiff_t CountGdiObjects(const Process& process) {
  struct Entry {
    std::uint64_t object;
    std::uint32_t owner;
    std::uint16_t unique;
    std::uint8_t type;  // 0 when free.
    std::uint8_t flags;
    std::uint64_t user;
  };
  constexpr std::size_t kTableInPeb = 0xF8;
  const auto read = [&](const void* address, void* target, std::size_t size) {
    Check(ReadProcessMemory(process.Handle(), address, target, size, nullptr), "ReadProcessMemory");
  };

  PROCESS_BASIC_INFORMATION basics{};
  NtQueryInformationProcess(process.Handle(), ProcessBasicInformation, &basics, sizeof basics,
                            nullptr);
  const void* table = nullptr;
  read(reinterpret_cast<const char*>(basics.PebBaseAddress) + kTableInPeb, &table, sizeof table);
  std::vector<Entry> entries(65536);
  read(table, entries.data(), entries.size() * sizeof(Entry));
  return std::ranges::count_if(entries, [](const Entry& entry) { return entry.type != 0; });
}

// How often Linux has put the launcher's threads to sleep.
long CountSleeps() {
  const std::string key = "\nvoluntary_ctxt_switches:";
  long sleeps = 0;
  for (const fs::path& process : fs::directory_iterator("Z:/proc")) {
    if (ReadBytes(process / "comm") != "ZEZIZivuvid.exe\n") continue;
    for (const fs::path& thread : fs::directory_iterator(process / "task")) {
      const std::string status = ReadBytes(thread / "status");
      if (status.find("(zombie)") != std::string::npos) continue;
      sleeps += std::stol(status.substr(status.find(key) + key.size()));
    }
  }
  return Check(sleeps, "Finding the launcher in /proc");
}

// Looks at one pixel, which is cheap: reading the whole window holds up the X server.
bool WindowShows() {
  return CaptureScreen({300, 500, 301, 501}).At(0, 0) == 0;
}

struct Samples {
  std::vector<double> milliseconds;
  std::vector<double> kilobytes;
};

// Both programs are watched in the same way, as the watching takes time too.
void MeasureStart(const fs::path& program, const Image& painted, Samples& samples) {
  WaitUntil("an empty screen", [] { return !WindowShows(); });
  const auto start = std::chrono::steady_clock::now();
  const Process process(program);
  WaitUntil("the painted window",
            [&] { return WindowShows() && CaptureScreen(kWindowOnScreen) == painted; });
  const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
  samples.milliseconds.push_back(taken.count());
  samples.kilobytes.push_back(ResidentKilobytes(process));
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void PrintRatio(const char* what, const char* unit, double launcher, double empty) {
  std::printf("%-18s %.2f times the empty window's (%.0f and %.0f %s; limit 1.25)\n", what,
              launcher / empty, launcher, empty, unit);
}

Image PaintedLauncher() {
  const RunningLauncher launcher;
  launcher.Settle();
  return launcher.Screenshot();
}

void CompareStarts() {
  const Image painted = PaintedLauncher();
  const Image black(painted.width, painted.height);
  Samples launcher;
  Samples empty;
  for (int run = 0; run < kRuns; ++run) {
    MeasureStart(kLauncher, painted, launcher);
    MeasureStart(kPrograms / "empty_window.exe", black, empty);
  }
  PrintRatio("Start to painted:", "ms", Median(launcher.milliseconds), Median(empty.milliseconds));
  PrintRatio("Resident memory:", "kB", Median(launcher.kilobytes), Median(empty.kilobytes));
}

void Hover(const RunningLauncher& launcher, int changes) {
  for (int change = 0; change < changes; ++change) {
    const bool online = change % 2 == 0;
    launcher.Pointer(online ? kOnline : kExit);
    launcher.WaitForLook(online ? Lit::Online : Lit::Exit);
  }
}

void MeasureUse() {
  const RunningLauncher launcher;
  Hover(launcher, 100);  // First uses load code and fill caches.
  const std::ptrdiff_t objects = CountGdiObjects(launcher);  // First, as it pages the table in.
  const double kilobytes = ResidentKilobytes(launcher);
  Hover(launcher, kHoverChanges);
  std::printf("%d hover changes: %+.0f kB of memory, %+td GDI objects (from %td)\n", kHoverChanges,
              ResidentKilobytes(launcher) - kilobytes, CountGdiObjects(launcher) - objects,
              objects);

  launcher.Settle();
  long sleeps = 0;
  WaitUntil("the launcher to rest", [&] {
    const long earlier = std::exchange(sleeps, CountSleeps());
    return sleeps == earlier;
  });
  Sleep(kIdleSeconds * 1000);
  std::printf("Idle for %d s:      %ld wake-ups\n", kIdleSeconds, CountSleeps() - sleeps);
}

}  // namespace

int main() try {
  CompareStarts();
  MeasureUse();
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "error: %s\n", error.what());
  return 1;
}
