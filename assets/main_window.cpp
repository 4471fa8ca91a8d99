#include "assets/main_window.h"

#include <array>
#include <cstdint>

namespace assets {
namespace {

// The build turns each file in pictures/ into a list of its bytes.
// NOLINTBEGIN(modernize-avoid-c-arrays): the compiler counts the bytes.
constexpr std::uint8_t kArtwork[] = {
#include "artwork.bmp.inc"
};
constexpr std::uint8_t kEmblem[] = {
#include "emblem.bmp.inc"
};
constexpr std::uint8_t kIcon[] = {
#include "emblem.ico.inc"
};
constexpr std::uint8_t kOnlineNormal[] = {
#include "online_normal.bmp.inc"
};
constexpr std::uint8_t kOfflineNormal[] = {
#include "offline_normal.bmp.inc"
};
constexpr std::uint8_t kOptionsNormal[] = {
#include "options_normal.bmp.inc"
};
constexpr std::uint8_t kExitNormal[] = {
#include "exit_normal.bmp.inc"
};
constexpr std::uint8_t kOnlineHighlight[] = {
#include "online_highlight.bmp.inc"
};
constexpr std::uint8_t kOfflineHighlight[] = {
#include "offline_highlight.bmp.inc"
};
constexpr std::uint8_t kOptionsHighlight[] = {
#include "options_highlight.bmp.inc"
};
constexpr std::uint8_t kExitHighlight[] = {
#include "exit_highlight.bmp.inc"
};
// NOLINTEND(modernize-avoid-c-arrays)

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

using enum forms::Kind;

// clang-format off
constexpr auto kControls = std::to_array<forms::ControlDescription>({
  // The strip under the buttons. Its border is black, as the system's frame colour would show grey.
  {.name = L"Picture14", .kind = PictureBox, .twips = {2160, 4200, 2775, 135}, .tabIndex = 14, .backColor = kBlack, .borderColor = kBlack},

  // The holders of the buttons' images.
  {.name = L"Picture13", .kind = PictureBox, .twips = {6000, 2760,  495, 375}, .tabIndex = 13, .visible = false, .picture = kExitHighlight},
  {.name = L"Picture12", .kind = PictureBox, .twips = {5520, 2760,  375, 375}, .tabIndex = 12, .visible = false, .picture = kOptionsHighlight},
  {.name = L"Picture11", .kind = PictureBox, .twips = {6000, 2280,  495, 375}, .tabIndex = 11, .visible = false, .picture = kOfflineHighlight},
  {.name = L"Picture10", .kind = PictureBox, .twips = {5520, 2280,  375, 375}, .tabIndex = 10, .visible = false, .picture = kOnlineHighlight},
  {.name = L"Picture9",  .kind = PictureBox, .twips = {1200, 2880,  375, 375}, .tabIndex =  9, .visible = false, .picture = kExitNormal},
  {.name = L"Picture8",  .kind = PictureBox, .twips = { 480, 2880,  615, 375}, .tabIndex =  8, .visible = false, .picture = kOptionsNormal},
  {.name = L"Picture7",  .kind = PictureBox, .twips = {1200, 2400,  495, 375}, .tabIndex =  7, .visible = false, .picture = kOfflineNormal},
  {.name = L"Picture6",  .kind = PictureBox, .twips = { 480, 2400,  615, 375}, .tabIndex =  6, .visible = false, .picture = kOnlineNormal},

  {.name = L"SkipOn",    .kind = CheckBox,   .twips = {2825, 2880, 1335, 255}, .tabIndex =  5, .backColor = kBlack, .textColor = kWhite, .caption = L"Skip to Game"},

  // The buttons, and the artwork.
  {.name = L"Picture5",  .kind = PictureBox, .twips = {1800, 3630, 3375, 255}, .tabIndex =  4, .backColor = kBlack, .picture = kOptionsNormal},
  {.name = L"Picture4",  .kind = PictureBox, .twips = {1800, 3885, 3255, 255}, .tabIndex =  3, .backColor = kBlack, .picture = kExitNormal},
  {.name = L"Picture3",  .kind = PictureBox, .twips = {1800, 3375, 3375, 255}, .tabIndex =  2, .picture = kOfflineNormal},
  {.name = L"Picture2",  .kind = PictureBox, .twips = {1800, 3120, 3375, 255}, .tabIndex =  1, .backColor = kBlack, .picture = kOnlineNormal},
  {.name = L"Picture1",  .kind = PictureBox, .twips = {   0,   0, 6855, 3135}, .tabIndex =  0, .backColor = kBlack, .picture = kArtwork},

  {.name = L"Label2",    .kind = Label,      .twips = {5400, 4080, 1215, 255}, .tabIndex = 16, .backColor = kBlack, .textColor = kWhite, .caption = L"FINAL release", .alignment = forms::Alignment::Right},
  {.name = L"Label1",    .kind = Label,      .twips = { 120, 4080, 1575, 255}, .tabIndex = 15, .backColor = kBlack, .textColor = kWhite, .caption = L"Quorin Loader ver1.3"},
});
// clang-format on

}  // namespace

constexpr forms::FormDescription kMainWindow{
    .caption = L"TAVIK Loader",
    .width = 6750,
    .height = 4365,
    .backColor = kBlack,
    .picture = kEmblem,
    .icon = kIcon,
    .controls = kControls,
};

}  // namespace assets
