#pragma once
// The program: owns every window (created on first touch through its accessor), the
// game-wide state, the random source, the Host and the program's folders. Windows reach
// one another only through it: app.frmGame().lblEvenAway(1).Caption = "EVEN".
#include <memory>
#include <string>

#include "app/game_state.h"
#include "platform/runtime/random.h"
#include "platform/ui/app.h"

// Windows, by subsystem. Each accessor is defined beside its window's class.
class FrmIntro; class FrmStart; class FrmMain; class FrmAbout; class FrmExit; class FrmSettings;
class FrmAway; class FrmHome; class FrmLoadTeamsA; class FrmLoadTeamsH;
class FrmGame;
class FrmStatsView; class FrmStandings; class FrmSortTeams; class FrmSortSkaters; class FrmSortGoalies;
class FrmTradePlayers; class FrmSignPlayer; class FrmMovePlayer; class FrmReleasePlayer;
class FrmRatings; class FrmEditTeam; class FrmSaveDB;

class Program : public ui::App {
public:
    explicit Program(ui::Host& host);
    ~Program() override;

    // Starts the program: the start-up window is created and shown first.
    void start();

    rt::Random& random() { return random_; }
    GameState& state() { return state_; }
    // The folder of the executable (sounds, reports, credits, settings, data files).
    std::string programFolder() const;
    // The program folder joined with a relative path: path("sounds/start.wav").
    std::string path(const std::string& relative) const;

    // Application shell.
    FrmIntro& frmIntro();
    FrmStart& frmStart();
    FrmMain& frmMain();
    FrmAbout& frmAbout();
    FrmExit& frmExit();
    FrmSettings& frmSettings();
    // League data file and roster loading.
    FrmAway& frmAway();
    FrmHome& frmHome();
    FrmLoadTeamsA& frmLoadTeamsA();
    FrmLoadTeamsH& frmLoadTeamsH();
    // Game screen.
    FrmGame& frmGame();
    // Season statistics and standings.
    FrmStatsView& frmStatsView();
    FrmStandings& frmStandings();
    FrmSortTeams& frmSortTeams();
    FrmSortSkaters& frmSortSkaters();
    FrmSortGoalies& frmSortGoalies();
    // Trades, signing and moves, releases.
    FrmTradePlayers& frmTradePlayers();
    FrmSignPlayer& frmSignPlayer();
    FrmMovePlayer& frmMovePlayer();
    FrmReleasePlayer& frmReleasePlayer();
    // Ratings and team editor.
    FrmRatings& frmRatings();
    FrmEditTeam& frmEditTeam();
    FrmSaveDB& frmSaveDB();

private:
    rt::Random random_;
    GameState state_;
};

// Defines the accessor of a window class: RK_WINDOW(FrmMain, frmMain) in frm_main.cpp.
#define RK_WINDOW(Class, name)                                                        \
    Class& Program::name() {                                                          \
        return form<Class>(#name, [this] { return std::make_unique<Class>(*this); }); \
    }
