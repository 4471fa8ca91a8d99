#pragma once

#include <filesystem>
#include <string>

#include "build_paths.h"

namespace support {

// A folder with a launcher and the stand-in program under the game's four names, for as long as
// this object lives.
class GameFolder {
 public:
  explicit GameFolder(std::filesystem::path path = L"C:\\Game",
                      const std::filesystem::path& launcher = kLauncher);
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;
  ~GameFolder();

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
  [[nodiscard]] std::filesystem::path Launcher() const { return path_ / "ZEZIZivuvid.exe"; }

  // What this folder's stand-ins have recorded: a line for each start, in UTF-8.
  [[nodiscard]] std::string Starts() const;

 private:
  void Empty() const;

  std::filesystem::path path_;
};

}  // namespace support
