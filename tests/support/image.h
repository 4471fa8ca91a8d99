#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace support {

// Rows from the top, each pixel as 0xRRGGBB.
struct Image {
  Image(int columns, int rows)
      : width(columns), height(rows), pixels(std::size_t{1} * columns * rows) {}

  [[nodiscard]] std::uint32_t At(int x, int y) const { return pixels.at(y * width + x); }
  [[nodiscard]] Image Part(const RECT& area) const;

  // Covers the area with the top left of another image.
  void Paste(const Image& source, const RECT& area);

  // The smallest rectangle around the pixels that have any of these bits set.
  [[nodiscard]] RECT Bounds(std::uint32_t bits = 0xFFFFFF) const;

  bool operator==(const Image&) const = default;

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

// What `draw` leaves on a black ground.
Image Draw(int width, int height, const std::function<void(HDC)>& draw);

Image CaptureScreen(const RECT& area);

// A bitmap of assets/pictures, loaded by Windows rather than by the code under test.
Image LoadPicture(const std::string& name);

// The bytes of a file; none when it is missing.
std::string ReadBytes(const std::filesystem::path& file);

// As in "x 8-112, y 272-288", with both ends included.
std::string Describe(const RECT& area);

}  // namespace support
