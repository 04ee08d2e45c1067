#pragma once
// The program: owns every window (created on first touch through its accessor), the
// game-wide state, the deck, the random source, the Host and the program's folders.
// Windows reach one another only through it: app.frmGame().lblEvenAway(1).Caption = "EVEN".
#include <memory>
#include <string>

#include "app/game_state.h"
#include "app/side.h"
#include "game/flow/deck.h"
#include "platform/runtime/random.h"
#include "platform/ui/app.h"

#define RK_WINDOW(Class, accessor, header) class Class;
#include "app/window_list.inc"
#undef RK_WINDOW
#define RK_TWIN(Base, bySide, away, home) class Base;
#include "app/twin_list.inc"
#undef RK_TWIN

// The program's title: the caption of every message box that has none of its own.
inline constexpr const char* kProgramTitle = "RKA";

class Program : public ui::App {
public:
    explicit Program(ui::Host& host);
    ~Program() override;

    // Starts the program: the start-up window is created and shown first. With a
    // `folderProblem` (the program folder cannot be made or written) no window opens: the
    // user is told why and the program ends.
    void start(const std::string& folderProblem = "");

    rt::Random& random() { return random_; }
    GameState& state() { return state_; }
    // The action cards: read by the deck window, kept for the program's whole run.
    Deck& deck() { return deck_; }
    // The program folder: where the leagues, the settings, the printouts and the reports are
    // (the executable's folder run from a build; installed, the user's own folder).
    std::string programFolder() const;
    // A file the program only reads (card file, pictures, sounds, credits, rules document),
    // from the folder the program shipped them in: path("sounds/start.wav").
    std::string path(const std::string& relative) const;

    // The windows, one accessor each (see window_list.inc).
#define RK_WINDOW(Class, accessor, header) Class& accessor();
#include "app/window_list.inc"
#undef RK_WINDOW

    // The away and home twins by side, one accessor each (see twin_list.inc).
#define RK_TWIN(Base, bySide, away, home) Base& bySide(Side s);
#include "app/twin_list.inc"
#undef RK_TWIN
    // The twin of a side if it is loaded, without loading it: app.peek<LineupSheet>(s).
    template <class Twin>
    Twin* peek(Side s) const;
    using ui::App::peek;

private:
    rt::Random random_;
    GameState state_;
    Deck deck_;
};

#define RK_TWIN(Base, bySide, away, home) \
    template <>                           \
    Base* Program::peek<Base>(Side s) const;
#include "app/twin_list.inc"
#undef RK_TWIN
