// The committed pictures have the formats and layouts that the window's boxes rely on.

#include <gtest/gtest.h>

#include <string>

#include "build_paths.h"
#include "tests/support/image.h"

namespace {

using namespace support;

constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;

std::string Format(const std::string& name) {
  const std::string file = ReadBytes(kPictures / (name + ".bmp"));
  const Image image = LoadPicture(name);
  return std::to_string(image.width) + "x" + std::to_string(image.height) + "x" +
         std::to_string(file.at(28)) + " in " + std::to_string(file.size());
}

TEST(Pictures, ButtonsHaveAWhiteCaptionOverABlueGlowOrARedBar) {
  const struct {
    std::string name;
    const char* caption;
    const char* glow;
    const char* bar;
  } rows[] = {
      {"online", "x 48-178, y 3-14", "x 43-183, y 0-16", "x 6-217, y 0-16"},
      {"offline", "x 42-182, y 3-14", "x 37-187, y 0-16", "x 5-216, y 0-16"},
      {"options", "x 73-153, y 3-14", "x 68-158, y 0-16", "x 6-217, y 0-16"},
      {"exit", "x 91-132, y 3-14", "x 86-137, y 0-17", "x 5-216, y 0-17"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Format(row.name + "_normal"), "225x18x32 in 16256");
    EXPECT_EQ(Format(row.name + "_highlight"), "225x18x32 in 16256");

    // Only the white of a caption brings red into the glow, and blue into the bar.
    const Image normal = LoadPicture(row.name + "_normal");
    const Image highlight = LoadPicture(row.name + "_highlight");
    EXPECT_EQ(Describe(normal.Bounds(kRed)), row.caption);
    EXPECT_EQ(Describe(highlight.Bounds(kBlue)), row.caption);
    EXPECT_EQ(Describe(normal.Bounds()), row.glow);
    EXPECT_EQ(Describe(highlight.Bounds()), row.bar);
    EXPECT_EQ(highlight.At(20, 8), 0xAD2800U);
  }
}

TEST(Pictures, TheLogoLiesWithinWhatShowsOfTheArtwork) {
  EXPECT_EQ(Format("artwork"), "450x280x24 in 378614");
  const RECT logo = LoadPicture("artwork").Bounds();
  EXPECT_TRUE(logo.left >= 28 && logo.right <= 423 && logo.top >= 6 && logo.bottom <= 199)
      << Describe(logo);
}

TEST(Pictures, TheEmblemComesAsABitmapAndAsAnOpaqueIcon) {
  EXPECT_EQ(Format("emblem"), "48x48x24 in 6966");
  const std::string icon = ReadBytes(kPictures / "emblem.ico");
  ASSERT_EQ(icon.size(), 2238U);
  EXPECT_EQ(icon.substr(2238 - 128), std::string(128, '\0'));
}

}  // namespace
