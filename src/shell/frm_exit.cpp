#include "shell/frm_exit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/files/files.h"
#include "platform/runtime/basic.h"
#include "services/play_wav.h"


namespace {

// A nearest whole number that must fit a 32-bit integer.
int32_t nearest32(double v) { return rt::CLng(v); }

int part(ui::Color c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

}  // namespace

std::optional<CreditsMetrics> ComputeCreditsMetrics(double H, double heightA) {
    try {
        if (!(heightA > 0)) return std::nullopt;
        CreditsMetrics m;
        m.VisibleLines = rt::CInt(H / heightA + 1);
        if (m.VisibleLines < 1) return std::nullopt;
        m.LineHeight = rt::CInt(heightA);
        m.TopFadeHeight = nearest32(H / 100 * FrmExit::FadePercent - m.LineHeight);
        m.BottomFadeStart = nearest32(H - m.TopFadeHeight - 2.0 * m.LineHeight);
        m.BottomFadeHeight = nearest32(H - (m.LineHeight - 10) - m.BottomFadeStart);
        // A fade zone without height has no scale.
        if (m.TopFadeHeight == 0 || m.BottomFadeHeight == 0) return std::nullopt;
        m.BottomFadeScale = 100.0 / m.BottomFadeHeight;
        m.TopFadeScale = 100.0 / m.TopFadeHeight;
        return m;
    } catch (const std::overflow_error&) {
        return std::nullopt;
    }
}

int CreditsFadeIndex(const CreditsMetrics& m, double H, int32_t y) {
    double index;
    if (y < H && y > m.BottomFadeStart) index = (m.BottomFadeHeight - (y - m.BottomFadeStart)) * m.BottomFadeScale;
    else if (y < m.TopFadeHeight) index = y * m.TopFadeScale;
    else return -1;
    return static_cast<int>(std::clamp(rt::RoundHalfEven(index), 0.0, 100.0));
}

FrmExit::FrmExit(Program& a) : ui::Form(a), app(a) {
    SetFrame({.border = ui::vbFixedSingle,
              .controlBox = false,
              .minButton = false,
              .maxButton = false,
              .width = 11475,
              .height = 4230,
              .back = ui::vbWhite});

    Design(Image1, {.at = {240, 600, 6000, 3090}, .picture = app.path("pictures/credits.png")});
    Design(picCredits, {.at = {6480, 120, 4935, 3975},
                        .font = ui::Font{.Name = "MS Sans Serif", .Size = 8.25, .Bold = true},
                        .back = ui::vbWhite,
                        .fore = ui::sys::WindowText,
                        .border = 1});

    // Enabled at design with no interval: it waits for the load handler's.
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Enabled = false;
    Timer2.Interval = 25000;
    Timer2.Tick = [this] { app.End(); };
}

void FrmExit::Form_Load() {
    app.random().Randomize();
    int n = static_cast<int>(app.random().Rnd() * 2 + 1);
    // Plays whatever the game's sound option says.
    if (n == 1) PlayWav(app, app.path("sounds/exit1.wav"));
    else PlayWav(app, app.path("sounds/exit2.wav"));

    if (!loadCredits()) {
        // Nothing rolls, and the window has no Close box: once the user has read the
        // message the program ends, as Exit asked.
        Timer1.Enabled = false;
        MsgBox("Could not load Credits", ui::vbCritical + ui::vbOKOnly, " Credits Demo");
        app.End();
    }
}

bool FrmExit::loadCredits() {
    const double H = picCredits.Height;
    const double W = picCredits.Width;
    RollStep = 6;
    std::optional<CreditsMetrics> metrics = ComputeCreditsMetrics(H, picCredits.TextHeight("A"));
    if (!metrics) return false;
    m = *metrics;
    CreditLines.assign(m.VisibleLines, std::string());

    const std::string path = app.path("Credits.txt");
    if (!files::FileExists(path)) return false;
    std::optional<std::vector<std::string>> lines = files::ReadLines(path);
    if (!lines) return false;
    // The entries are counted in 16 bits.
    if (CreditLines.size() + lines->size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) return false;
    CreditLines.insert(CreditLines.end(), lines->begin(), lines->end());
    CreditCount = static_cast<int16_t>(CreditLines.size());

    Timer1.Interval = 10;
    NormalColor = picCredits.ForeColor;

    CreditX.clear();
    for (const std::string& entry : CreditLines) CreditX.push_back(nearest32((W - picCredits.TextWidth(entry)) / 2));

    // The fades run between the colours the box's colours stand for on this desktop.
    const ui::Color back = app.host().resolveColor(picCredits.BackColor);
    const ui::Color text = app.host().resolveColor(picCredits.ForeColor);
    for (int k = 0; k <= 100; ++k) {
        int rgb[3];
        for (int c = 0; c < 3; ++c) {
            int b = part(back, 8 * c), t = part(text, 8 * c);
            rgb[c] = std::max(0, static_cast<int>(rt::RoundHalfEven(b + k * (t - b) / 100.0)));
        }
        FadeColors[k] = ui::RGB(rgb[0], rgb[1], rgb[2]);
    }
    Timer1.Enabled = true;
    return true;
}

ui::Color FrmExit::LineColor(int32_t y) const {
    int index = CreditsFadeIndex(m, picCredits.Height, y);
    return index < 0 ? NormalColor : FadeColors[index];
}

void FrmExit::Timer1_Timer() {
    picCredits.Cls();
    RollY -= RollStep;
    if (RollY < -m.LineHeight) {
        // Back to 0, not by one line: the text jumps down by the remainder.
        RollY = 0;
        ++TopLine;
        if (TopLine > CreditCount - 1) TopLine = 0;
    }
    picCredits.CurrentY = RollY;
    int32_t y = RollY;
    for (int i = 1; i <= m.VisibleLines; ++i) {
        picCredits.ForeColor = LineColor(y);
        int j = (i + TopLine) % CreditCount;
        picCredits.CurrentX = CreditX[j];
        picCredits.Print(CreditLines[j]);
        y += m.LineHeight;
    }
    // The first tick starts the end; later ticks leave it running.
    Timer2.Enabled = true;
}
