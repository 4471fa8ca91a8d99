#include "tests/support/game_folder.h"

#include <windows.h>

#include <array>
#include <utility>

#include "tests/support/image.h"

namespace support {
namespace {

constexpr std::array kGamePrograms{"tavik.exe", "online.exe", "offline.exe", "option.exe"};
constexpr const char* kRecord = "started.txt";

}  // namespace

GameFolder::GameFolder(std::filesystem::path path, const std::filesystem::path& launcher)
    : path_(std::move(path)) {
  Empty();  // Of what an interrupted run may have left.
  CreateDirectoryW(path_.c_str(), nullptr);
  std::filesystem::copy_file(launcher, Launcher());
  for (const char* program : kGamePrograms) {
    std::filesystem::copy_file(kPrograms / "stand_in.exe", path_ / program);
  }
}

GameFolder::~GameFolder() {
  Empty();
  RemoveDirectoryW(path_.c_str());
}

std::string GameFolder::Starts() const {
  return ReadBytes(path_ / kRecord);
}

// File by file, as the folder may be a drive's root.
void GameFolder::Empty() const {
  DeleteFileW(Launcher().c_str());
  DeleteFileW((path_ / kRecord).c_str());
  for (const char* program : kGamePrograms) DeleteFileW((path_ / program).c_str());
}

}  // namespace support
