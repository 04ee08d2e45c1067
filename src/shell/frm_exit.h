#pragma once
// The closing credits: plays an exit sound, rolls "Credits.txt" up through the credits
// box, fading lines in at the bottom and out at the top, and ends the program 25 seconds
// after the roll starts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "platform/ui/ui.h"

// The roll's measures for a box of height H whose text "A" is heightA high.
struct CreditsMetrics {
    int16_t VisibleLines = 0;
    int16_t LineHeight = 0;
    int32_t TopFadeHeight = 0;
    int32_t BottomFadeStart = 0;
    int32_t BottomFadeHeight = 0;
    double TopFadeScale = 0;
    double BottomFadeScale = 0;
};
// Nothing when the box cannot hold a roll (a fade zone without height, a line count
// beyond 16 bits).
std::optional<CreditsMetrics> ComputeCreditsMetrics(double H, double heightA);
// The index into the fade table for a line drawn y twips below the box's top, or -1
// where the line takes the normal text colour.
int CreditsFadeIndex(const CreditsMetrics& m, double H, int32_t y);

class FrmExit : public ui::Form {
public:
    explicit FrmExit(Program& app);

    static constexpr int FadePercent = 20;

    ui::Image Image1{this, "Image1"};
    ui::PictureBox picCredits{this, "picCredits"};
    ui::Timer Timer1{this, "Timer1"};
    ui::Timer Timer2{this, "Timer2"};

    void Form_Load() override;

    // The window's own state.
    std::vector<std::string> CreditLines;
    std::vector<int32_t> CreditX;
    std::array<ui::Color, 101> FadeColors{};
    int16_t RollStep = 0;
    ui::Color NormalColor = 0;
    CreditsMetrics m;
    int16_t CreditCount = 0;
    int16_t TopLine = 0;
    int32_t RollY = 0;

    // The colour of a line drawn at y.
    ui::Color LineColor(int32_t y) const;

private:
    bool loadCredits();
    void Timer1_Timer();
    Program& app;
};
