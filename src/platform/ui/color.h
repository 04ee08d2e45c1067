#pragma once
// Colours as the original kept them: 32-bit numbers &H00BBGGRR (red in the low byte),
// and &H800000nn for the system colour nn. Only a Host turns them into real colours.
#include <cstdint>

namespace ui {

using Color = std::uint32_t;

constexpr Color RGB(int r, int g, int b) {
    return static_cast<Color>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr bool IsSystemColor(Color c) { return (c & 0xFF000000u) == 0x80000000u; }
constexpr int SystemColorIndex(Color c) { return static_cast<int>(c & 0xFFu); }

namespace sys {
constexpr Color ScrollBars = 0x80000000u;
constexpr Color Desktop = 0x80000001u;
constexpr Color ActiveTitleBar = 0x80000002u;
constexpr Color InactiveTitleBar = 0x80000003u;
constexpr Color MenuBar = 0x80000004u;
constexpr Color WindowBackground = 0x80000005u;
constexpr Color WindowFrame = 0x80000006u;
constexpr Color MenuText = 0x80000007u;
constexpr Color WindowText = 0x80000008u;
constexpr Color TitleBarText = 0x80000009u;
constexpr Color ButtonFace = 0x8000000Fu;
constexpr Color ButtonShadow = 0x80000010u;
constexpr Color GrayText = 0x80000011u;
constexpr Color ButtonText = 0x80000012u;
constexpr Color Highlight = 0x8000000Du;
constexpr Color HighlightText = 0x8000000Eu;
constexpr Color InfoText = 0x80000017u;
constexpr Color InfoBackground = 0x80000018u;
}  // namespace sys

// The colour a system colour stands for on the classic desktop; other colours as they are.
constexpr Color ClassicColor(Color c) {
    if (!IsSystemColor(c)) return c;
    switch (c) {
        case sys::WindowBackground: return 0xFFFFFFu;
        case sys::ButtonFace: return RGB(0xD4, 0xD0, 0xC8);
        case sys::ButtonShadow:
        case sys::GrayText: return RGB(0x80, 0x80, 0x80);
        case sys::Highlight: return RGB(0x0A, 0x24, 0x6A);
        case sys::HighlightText: return 0xFFFFFFu;
        case sys::InfoBackground: return RGB(0xFF, 0xFF, 0xE1);
        default: return 0x000000u;
    }
}

// Named colours of the original's run time.
constexpr Color vbBlack = 0x000000u;
constexpr Color vbRed = 0x0000FFu;
constexpr Color vbGreen = 0x00FF00u;
constexpr Color vbYellow = 0x00FFFFu;
constexpr Color vbBlue = 0xFF0000u;
constexpr Color vbMagenta = 0xFF00FFu;
constexpr Color vbCyan = 0xFFFF00u;
constexpr Color vbWhite = 0xFFFFFFu;

}  // namespace ui
