#include "tests/support/image.h"

#include <fstream>
#include <iterator>

#include "build_paths.h"
#include "forms/check.h"
#include "forms/handles.h"

namespace support {
namespace {

using forms::Check;
using OwnedBitmap = forms::Owned<HBITMAP, DeleteObject>;
using OwnedDc = forms::Owned<HDC, DeleteDC>;

}  // namespace

Image Image::Part(const RECT& area) const {
  Image part(area.right - area.left, area.bottom - area.top);
  auto pixel = part.pixels.begin();
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) *pixel++ = At(x, y);
  }
  return part;
}

void Image::Paste(const Image& source, const RECT& area) {
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      pixels.at(y * width + x) = source.At(x - area.left, y - area.top);
    }
  }
}

RECT Image::Bounds(std::uint32_t bits) const {
  RECT bounds{};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const RECT pixel{x, y, x + 1, y + 1};
      if (At(x, y) & bits) UnionRect(&bounds, &bounds, &pixel);
    }
  }
  return bounds;
}

Image Draw(int width, int height, const std::function<void(HDC)>& draw) {
  const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
  void* bits = nullptr;
  const OwnedBitmap bitmap(Check(
      CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0), "CreateDIBSection"));
  const OwnedDc dc(CreateCompatibleDC(nullptr));
  SelectObject(dc.get(), bitmap.get());
  draw(dc.get());
  GdiFlush();

  Image image(width, height);
  const auto* drawn = static_cast<const std::uint32_t*>(bits);
  for (std::uint32_t& pixel : image.pixels) pixel = *drawn++ & 0xFFFFFF;
  return image;
}

Image CaptureScreen(const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  return Draw(width, height, [&](HDC dc) {
    HDC screen = GetDC(nullptr);
    BitBlt(dc, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
  });
}

Image LoadPicture(const std::string& name) {
  const OwnedBitmap bitmap(static_cast<HBITMAP>(
      Check(LoadImageW(nullptr, (kPictures / (name + ".bmp")).c_str(), IMAGE_BITMAP, 0, 0,
                       LR_LOADFROMFILE | LR_CREATEDIBSECTION),
            "LoadImage")));
  BITMAP size{};
  GetObjectW(bitmap.get(), sizeof size, &size);
  const OwnedDc source(CreateCompatibleDC(nullptr));
  SelectObject(source.get(), bitmap.get());
  return Draw(size.bmWidth, size.bmHeight, [&](HDC dc) {
    BitBlt(dc, 0, 0, size.bmWidth, size.bmHeight, source.get(), 0, 0, SRCCOPY);
  });
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

std::string Describe(const RECT& area) {
  using std::to_string;
  return "x " + to_string(area.left) + "-" + to_string(area.right - 1) + ", y " +
         to_string(area.top) + "-" + to_string(area.bottom - 1);
}

}  // namespace support
