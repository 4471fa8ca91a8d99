#include "forms/picture.h"

#include <cstring>
#include <stdexcept>

#include "forms/check.h"

namespace forms {
namespace {

void Require(bool valid) {
  if (!valid) throw std::runtime_error("Invalid picture");
}

FileBytes Slice(FileBytes file, std::size_t offset, std::size_t size) {
  Require(offset <= file.size() && size <= file.size() - offset);
  return file.subspan(offset, size);
}

// A copy, because the fields of a file are not aligned.
template <typename Field>
Field Read(FileBytes file, std::size_t offset) {
  Field field{};
  std::memcpy(&field, Slice(file, offset, sizeof field).data(), sizeof field);
  return field;
}

}  // namespace

Picture::Picture(FileBytes file) {
  if (file.empty()) return;

  const auto header = Read<BITMAPINFOHEADER>(file, sizeof(BITMAPFILEHEADER));
  Require(header.biCompression == BI_RGB && (header.biBitCount == 24 || header.biBitCount == 32) &&
          header.biWidth > 0 && header.biHeight > 0);
  const std::size_t rowSize = (header.biWidth * header.biBitCount + 31) / 32 * sizeof(DWORD);
  format_.bmiHeader = header;
  pixels_ =
      Slice(file, Read<BITMAPFILEHEADER>(file, 0).bfOffBits, rowSize * header.biHeight).data();
}

void Picture::Paint(HDC dc, const RECT& area, HBRUSH background) const {
  const int state = SaveDC(dc);
  if (pixels_) {
    const LONG width = format_.bmiHeader.biWidth;
    const LONG height = format_.bmiHeader.biHeight;
    SetDIBitsToDevice(dc, area.left, area.top, width, height, 0, 0, 0, height, pixels_, &format_,
                      DIB_RGB_COLORS);
    ExcludeClipRect(dc, area.left, area.top, area.left + width, area.top + height);
  }
  FillRect(dc, &area, background);
  RestoreDC(dc, state);
}

OwnedIcon MakeIcon(FileBytes file) {
  // Where the first entry of the file's directory tells its image's size and place.
  constexpr std::size_t kImageSize = 14;
  constexpr std::size_t kImageOffset = 18;
  constexpr DWORD kFormatVersion = 0x30000;

  const auto size = Read<DWORD>(file, kImageSize);
  const FileBytes image = Slice(file, Read<DWORD>(file, kImageOffset), size);
  return OwnedIcon(
      Check(CreateIconFromResource(const_cast<BYTE*>(image.data()), size, TRUE, kFormatVersion),
            "CreateIconFromResource"));
}

}  // namespace forms
