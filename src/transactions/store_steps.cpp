// The signing and the release as the windows ask for them: with the roster store that holds
// the team. The rules themselves (sign.cpp, release.cpp) need no window.
#include <stdexcept>

#include "league/roster_store.h"
#include "league/table_binding.h"
#include "transactions/release.h"
#include "transactions/sign.h"

namespace {

const rows::KindTables& SlotOf(rows::Kind kind, int slot) {
    const rows::KindTables& k = rows::Of(kind);
    if (slot < 1 || slot > k.slotCount) throw std::logic_error("no " + std::string(k.word) + " slot " + std::to_string(slot));
    return k;
}

}  // namespace

std::vector<std::string> sign::Sign(data::Database& db, Kind kind, const std::string& player, const Team& team,
                                    RosterStore& store, int slot, const rows::AfterRow& afterRow) {
    // The slot is checked before Sign runs, and the store's cells are loaded only after Sign has
    // committed, so a refused signing leaves both the file and the store as they were.
    const rows::KindTables& k = SlotOf(kind, slot);
    Signed signed_ = Sign(db, kind, player, team, afterRow);
    tables::Load(k.pool, signed_.ratings, store, slot);
    return std::move(signed_.line);
}

std::vector<std::optional<release::Line>> release::Release(data::Database& db, const RosterStore& store,
                                                           const std::vector<Player>& players, bool wholeTeam,
                                                           const rows::AfterRow& afterRow) {
    std::vector<Leaving> leaving;
    for (const Player& p : players) {
        const rows::KindTables& k = SlotOf(p.kind, p.slot);
        // The ratings come from the store's cells of his slot, and his name from the pool table's
        // player column of that row, "" when it is Null.
        tables::Row ratings = tables::StoreRow(k.pool, store, p.slot);
        std::string name = tables::ValueOf(k.pool, ratings, k.pool.playerColumn).value_or("");
        leaving.push_back({p.kind, std::move(name), std::move(ratings)});
    }
    // The team is the store's lblID and lblTeamName(1) captions, as the store holds them now.
    return Release(db, {store.lblID.Caption, store.lblTeamName(1).Caption}, leaving, wholeTeam, afterRow);
}
