#pragma once
// The colours the game screen signals with. A rating cell rests white; green marks what
// to click next and the team with the puck; red marks a strategy line that applies or a
// vacant or penalised position.
#include "platform/ui/color.h"

inline constexpr ui::Color RestColor = 0xFFFFFF;
inline constexpr ui::Color ClickNextColor = 0x00FF00;
inline constexpr ui::Color AlertColor = 0x0000FF;
inline constexpr ui::Color GreyRestColor = 0xC0C0C0;
inline constexpr ui::Color ButtonTextColor = 0x80000012;  // the desktop's button text
inline constexpr ui::Color HeaderTextColor = 0x00FFFF;
inline constexpr ui::Color SelectorRestColor = 0x80FFFF;
inline constexpr ui::Color CurrentLineColor = 0x008000;

// Colours of the screen that no play changes back and forth.
inline constexpr ui::Color BoardBackColor = 0xFFFFCC;
inline constexpr ui::Color BoxSlotRestColor = 0xFFFFC0;
inline constexpr ui::Color AutoLineCaptionColor = 0x80C0FF;
