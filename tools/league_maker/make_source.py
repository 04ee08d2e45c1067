#!/usr/bin/env python3
"""Writes the sample league's readable source, assets/league/*.csv, once.

The CSV files are the source of truth: the league maker builds "Sample League.mdb" from them
and nothing else, and they may be edited by hand. This script is how they were first made
(deterministic, seeded), kept to show how the ratings were derived; running it again
overwrites any hand edits. Usage: make_source.py [assets/league folder].

Every name here is invented. Rating forms follow what the game reads:
- ranges "a-b" of the numbers the cards print, 1..99 (the penalty shot reads "1-T = Goal"
  with T two digits, and "90-99 = Goal"): a skater's shot columns 5..0, giveaway, pass and
  assist ranges (EVEN, PP, SH) tile 1..99 in that order, with ICE after them short-handed;
  his assist columns AST5..AST0 run on from 1 and leave the rest of the scale to a wide
  shot; a goalie's nine results (GOAL, REB, HELD, DLD, DRD, DLW, DRW, DC, OOP) tile 1..99
  in each shot column; a "0" is no range;
- the shares were first drawn on a scale of 200 and are brought to 99 by `rescale`, so the
  random draws (and with them every name and other rating) are the ones first made;
- GOAL5 always ends in two digits (the penalty shot adds BRK to its last two characters);
- START: cumulative thresholds 1..100 of the random starting goalie;
- SHFT: whole numbers, 8 x SHFT flips of allotted shift time;
- INJ: 1..38, compared with the injury chart's PEN #;
- SO: "SO:+12" / "SO: +9" for skaters with a shootout modifier, "SO: 40" for goalies, the
  value in the last three characters; "0" when none;
- "0" stands for no value in every rating column (the roster store blanks it).
"""
import csv
import os
import random
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "assets", "league")
rng = random.Random(20240611)

SCALE = 99  # the card numbers: every range lies within 1..SCALE
DRAWN = 200  # the scale the shares below are drawn on

TEAMS = [
    # id, name, division, colours (COL1 back, COL2 fore, COL3 back, COL4 fore), anthem
    (1, "Harborview Herons", "1", ("&H800000", "&HFFFFFF", "&HFFFFFF", "&H800000"), "USA"),
    (2, "Pinecrest Jacks", "1", ("&H4000&", "&HFFFF&", "&HFFFF&", "&H4000&"), "Can"),
    (3, "Saltmarsh Otters", "1", ("&H404080", "&HC0C0C0", "&HC0C0C0", "&H404080"), "gba"),
    (4, "Ironvale Smelters", "1", ("&H0&", "&H80FF&", "&H80FF&", "&H0&"), "USA"),
    (5, "Redwater Rapids", "2", ("&HC0&", "&HFFFFFF", "&HFFFFFF", "&HC0&"), "Can"),
    (6, "Frostford Owls", "2", ("&HFF8080", "&H0&", "&H0&", "&HFF8080"), "Can"),
    (7, "Kestrel Mariners", "2", ("&H808000", "&HFFFF&", "&HFFFFFF", "&H808000"), "gba"),
    (8, "Granite Badgers", "2", ("&H808080", "&HFF&", "&HFF&", "&HFFFFFF"), "USA"),
]

FIRST = """Aidan Ansel Arvid Barrett Bram Cale Calder Cormac Dace Dario Desmond Eamon Ellis Emmett
Evander Fenn Finlay Garrick Gideon Hale Hollis Idris Ivo Jarek Jory Kasimir Keaton Lasse
Leif Lorne Lucan Magnus Malik Marek Mattias Nels Niall Oren Osric Pascal Perrin Quill
Rafferty Rainer Roan Rowe Severin Silas Soren Stellan Tamsin Teodor Thane Tobin Torin
Ulric Valen Wendel Wystan Yannick Zeb Anders Bastian Corwin Dashiell Elio Florian""".split()
LAST = """Ashgrove Brackwell Caddock Dellbrook Emberly Farrowgate Glenholm Hawkridge Ivesdale
Juniperlee Kettlewell Larkspur Marrowby Netherby Oakhollow Pellow Quarrington Rookwood
Saltonstead Thistlebrook Umberfield Vantassel Wexcombe Yarrowby Zellmore Ambleforth
Birchwick Coldharbour Draycott Eldergill Fallowmere Greystock Hollowell Inchbrook Jessamy
Kinloss Lowdham Mossop Northrup Orrin Pennywhistle Quenby Ravensmoor Sedgewick Tarrant
Underhill Vexley Wickersham Yelland Ambrose-Kell Brisco Corrigan-Vale Dunsmore Estcourt
Fairweather Gallow Harrowgate Ilford-Rae Jessop Kilbride Lindqvist-Moor Merriweather
Nightingale Oakes-Barrow Pilkerton Quayle Rushworth Stonecroft Tallowby Upwood Vellacott
Winterbourne Yeardley Aldermoor Blackthorne Castlemaine Dewhurst Elmsworth Foxcroft
Gildersleeve Hartigan Ironside-Bell Jarrow Kettering Lockridge Marchbank Norwell Ottery
Pemberly Quickfall Redfern Shawcross Thornbury Ulverston Verity Wexford-Hale Youngblood""".split()

used_names = set()


def person():
    while True:
        n = f"{rng.choice(FIRST)} {rng.choice(LAST)}"
        if n not in used_names:
            used_names.add(n)
            return n


def rng_(a, b):
    """A range text; a single number when a == b; "0" when empty."""
    if b < a:
        return "0"
    return str(a) if a == b else f"{a}-{b}"


def rescale(widths, total):
    """Widths drawn on DRAWN brought to `total` in proportion, by largest remainder.

    A width that was not 0 keeps at least 1 (taken from the widest), so no range vanishes.
    The result sums to `total` exactly when the widths summed to DRAWN.
    """
    exact = [w * total / DRAWN for w in widths]
    out = [int(x) for x in exact]
    goal = round(sum(exact))
    order = sorted(range(len(widths)), key=lambda i: (-(exact[i] - out[i]), i))
    for i in order[:goal - sum(out)]:
        out[i] += 1
    for i, w in enumerate(widths):
        if w > 0 and out[i] == 0:
            out[i] = 1
            out[max(range(len(out)), key=lambda j: (out[j], -j))] -= 1
    return out


def tile(widths, total=SCALE):
    """Ranges of the given widths one after another from 1; the last takes the rest."""
    out, start = [], 1
    for i, w in enumerate(widths):
        if i == len(widths) - 1:
            w = total - start + 1
        w = max(0, w)
        out.append(rng_(start, start + w - 1))
        start += w
    assert start - 1 == total, (widths, start)
    return out


def jitter(x, spread=0.15):
    return max(0, round(x * (1 + rng.uniform(-spread, spread))))


def skater_card(pos, q):
    """q in 0..1: how good the skater is. Returns a dict of the rating columns."""
    fwd = pos in ("LW", "C", "RW")
    r = {}
    shot_base = [3, 6, 8, 10, 11, 12] if fwd else [1, 2, 4, 7, 10, 14]
    scale = 0.6 + 0.8 * q

    def shots(mult):
        return [jitter(w * scale * mult) for w in shot_base]

    # EVEN: shots 5..0, giveaway, pass (the rest is split into pass and assist below).
    def strength(mult, give, assist, ice=None):
        s = shots(mult)
        widths = s + [jitter(give), None, jitter(assist)]
        if ice is not None:
            widths.append(jitter(ice))
        used = sum(w for w in widths if w is not None)
        pass_w = DRAWN - used
        widths[widths.index(None)] = pass_w
        return tile(rescale(widths, SCALE))

    ev = strength(1.0, 14 - 6 * q, 14 + 10 * q)
    pp = strength(1.35, 10 - 4 * q, 18 + 10 * q)
    sh = strength(0.4, 22 - 8 * q, 8 + 6 * q, ice=16 - 6 * q)
    for i, d in enumerate("543210"):
        r[f"EVEN{d}"] = ev[i]
        r[f"PP{d}"] = pp[i]
        r[f"SH{d}"] = sh[i]
    r["EVENG"], r["EVENP"], r["EVENA"] = ev[6], ev[7], ev[8]
    r["PPG"], r["PPP"], r["PPA"] = pp[6], pp[7], pp[8]
    r["SHG"], r["SHP"], r["SHA"] = sh[6], sh[7], sh[8]
    r["ICE"] = sh[9]
    # Assist columns 5..0: the shot column a team-mate gets from this skater's assist pass.
    a_widths = rescale([jitter(w * (0.7 + 0.9 * q)) for w in [4, 7, 9, 11, 12, 13]], SCALE)
    start = 1
    for i, d in enumerate("543210"):
        r[f"AST{d}"] = rng_(start, start + a_widths[i] - 1)
        start += a_widths[i]
    r["FO"] = str(max(1, round(2 + 7 * q + rng.uniform(-1, 1)))) if pos == "C" else "0"
    r["LP"] = str(max(1, round(2 + 6 * q + rng.uniform(-1, 1))))
    r["DEF"] = str(max(0, round((1 if fwd else 4) + 3 * q + rng.uniform(-1, 1))))
    r["TAKE"] = str(max(0, round((2 if fwd else 1) + 3 * q + rng.uniform(-1, 1))))
    r["HIT"] = str(max(0, round(1 + 4 * rng.random())))
    r["BLK"] = str(max(0, round((0 if fwd else 3) + 2 * q + rng.uniform(-1, 1))))
    r["BRK"] = str(max(0, round((1 if fwd else 0) + 4 * q + rng.uniform(-1, 1)))) if fwd else "0"
    r["AST"] = str(max(0, round(1 + 3 * q + rng.uniform(-1, 1))))
    r["PEN"] = str(rng.randint(2, 18))
    r["MAJ"] = str(rng.choice([0, 0, 0, 1, 1, 2]))
    lo = rng.randint(1, 3)
    r["MIN"] = rng_(1, lo + rng.randint(1, 4))
    r["MIS"] = str(rng.choice([0, 0, 0, 0, 1]))
    r["INJ"] = str(rng.randint(6, 30))
    return r


def goalie_card(q, drw_zero=False):
    """q in 0..1. For each shot column the nine result ranges tile 1..99."""
    r = {}
    goal_by_col = {5: 24, 4: 16, 3: 11, 2: 8, 1: 5, 0: 3}
    for col in (5, 4, 3, 2, 1, 0):
        g = max(10 if col == 5 else 1, round(goal_by_col[col] * (1.25 - 0.5 * q)))
        reb = jitter(30 - 6 * q)
        held = jitter(42 + 14 * q)
        drops = [jitter(11) for _ in range(5)]  # DLD DRD DLW DRW DC
        if drw_zero and col in (1, 0):
            drops[3] = 0
        widths = [g, reb, held] + drops + [None]
        widths[-1] = DRAWN - sum(w for w in widths[:-1])
        widths = rescale(widths, SCALE)
        if col == 5 and widths[0] < 10:  # GOAL5 ends in two digits; HELD gives way
            widths[2] -= 10 - widths[0]
            widths[0] = 10
        ranges = tile(widths)
        for stem, text in zip(["GOAL", "REB", "HELD", "DLD", "DRD", "DLW", "DRW", "DC", "OOP"], ranges):
            r[f"{stem}{col}"] = text
    assert r["GOAL5"].split("-")[-1].isdigit() and len(r["GOAL5"].split("-")[-1]) == 2
    r["SO"] = f"SO: {round(30 + 12 * q)}"
    r["PEN"] = str(rng.randint(1, 6))
    r["INJ"] = str(rng.randint(4, 16))
    r["AST"] = str(rng.choice([0, 0, 1, 1, 2]))
    return r


SKATER_COLS = (["NAME", "TEAM", "POS", "SHFT", "SO", "FO"] + [f"AST{d}" for d in "543210"]
               + [f"EVEN{d}" for d in "543210"] + ["EVENG", "EVENP", "EVENA"]
               + [f"PP{d}" for d in "543210"] + ["PPG", "PPP", "PPA"]
               + [f"SH{d}" for d in "543210"] + ["SHG", "SHP", "SHA"]
               + ["ICE", "LP", "DEF", "TAKE", "HIT", "BLK", "BRK", "AST", "PEN", "MAJ", "MIN",
                  "MIS", "PPRANK", "SHRANK", "INJ", "STATS"])
GOALIE_COLS = (["NAME", "TEAM", "POS", "SO", "PEN"]
               + [f"{s}{d}" for s in ["GOAL", "REB", "HELD", "DLD", "DRD", "DLW", "DRW", "DC", "OOP"]
                  for d in "543210"]
               + ["START", "INJ", "AST", "STATS"])
SKSTAT_COLS = ["GAMES", "G", "PPG", "SHG", "AST", "PTS", "SOG", "GIVE", "TA/INT", "HIT", "BS/WS",
               "WDS", "PEN", "PIM", "+/-", "GAMESINJ"]
GSTAT_COLS = ["GAMES", "GA", "SOG", "SVS", "SV%", "GAA", "PEN", "PIM", "AST", "EN", "MIN", "WINS",
              "LOSSES", "TIES", "GAMESINJ"]
TSTAT_COLS = ["WINS", "LOSSES", "TIES", "HOMEWINS", "HOMELOSSES", "HOMETIES", "AWAYWINS",
              "AWAYLOSSES", "AWAYTIES", "GF", "GA", "PPG", "SHG", "PPCHANCE", "PP%", "PKG",
              "PKCHANCE", "PK%", "FO WON", "FO LOST", "FO%"]
LINE_COLS = ["LW1", "LD1", "C1", "RD1", "RW1", "LW2", "LD2", "C2", "RD2", "RW2", "LW3", "LD3",
             "RD3", "RW3"]


def seeding_order(names_shft):
    """The lineup sheet's order: items "name - shft", the exact exchange sort."""
    items = [f"{n} - {s}" for n, s in names_shft]

    def value(item):
        k = item.find(" -")
        t = item[k + 3:]
        try:
            v = float(t)
        except ValueError:
            v = 0.0
        return round(v)  # Python's round is half-to-even, as the original's
    n = len(items)
    for i in range(n):
        for j in range(n):
            if j != i and value(items[j]) < value(items[i]):
                items[i], items[j] = items[j], items[i]
    return [it[:it.find(" -")] for it in items]


def team_rows(tid, tname, layout):
    """layout: 24 entries, each a role or None for a placeholder row."""
    skaters, lines_of = [], {}
    for role in layout:
        if role is None:
            skaters.append(None)
            continue
        pos, unit, q = role  # unit: ("F", line, slot) or ("D", pair, slot) or ("X",)
        name = person()
        card = skater_card(pos, q)
        fwd = pos in ("LW", "C", "RW")
        if unit[0] == "F":
            shft = {1: 8, 2: 7, 3: 6, 4: 4}[unit[1]]
        elif unit[0] == "D":
            shft = {1: 10, 2: 8, 3: 7}[unit[1]]
        else:
            shft = 3 if fwd else 5
        gp = rng.randint(40, 80)
        g = round(gp * (0.05 + 0.4 * q) * (1 if fwd else 0.35))
        a = round(gp * (0.1 + 0.5 * q) * (1 if fwd else 0.8))
        card.update({"NAME": name, "TEAM": tname, "POS": pos, "SHFT": str(shft), "SO": "0",
                     "PPRANK": "0", "SHRANK": "0",
                     "STATS": f"Last season: {gp} GP, {g} G, {a} A, {g + a} PTS"})
        skaters.append(card)
        lines_of[name] = (pos, unit)
    return skaters, lines_of


def main():
    os.makedirs(OUT, exist_ok=True)
    team_info, sk_rows, sks_rows, g_rows, gs_rows, ts_rows, line_rows = [], [], [], [], [], [], []
    for tid, tname, div, cols, song in TEAMS:
        team_info.append({"ID": str(tid), "TEAM NAME": tname, "COL1": cols[0], "COL2": cols[1],
                          "COL3": cols[2], "COL4": cols[3], "SONG": song, "IMAGE": ""})
        tq = rng.uniform(-0.1, 0.1)  # team strength
        roles = []
        for line in (1, 2, 3, 4):
            base = {1: 0.85, 2: 0.65, 3: 0.45, 4: 0.3}[line] + tq
            roles += [("LW", ("F", line), base + rng.uniform(-0.08, 0.08)),
                      ("C", ("F", line), base + rng.uniform(-0.08, 0.08)),
                      ("RW", ("F", line), base + rng.uniform(-0.08, 0.08))]
        for pair in (1, 2, 3):
            base = {1: 0.8, 2: 0.6, 3: 0.4}[pair] + tq
            roles += [("LD", ("D", pair), base + rng.uniform(-0.08, 0.08)),
                      ("RD", ("D", pair), base + rng.uniform(-0.08, 0.08))]
        roles += [("C", ("X",), 0.25 + tq), ("LD", ("X",), 0.3 + tq)]
        extra = {1: 2, 2: 0, 3: 1, 4: 2, 5: 0, 6: 2, 7: 1, 8: 2}[tid]  # more spares
        for k in range(extra):
            roles.append((rng.choice(["LW", "RW", "RD"]), ("X",), 0.2 + tq))
        roles = [(p, u, max(0.05, min(1.0, q))) for p, u, q in roles]
        rng.shuffle(roles)
        layout = roles + [None] * (24 - len(roles))
        if tid == 3:  # placeholders between real rows
            layout = roles[:6] + [None] + roles[6:13] + [None, None] + roles[13:]
            layout += [None] * (24 - len(layout))
        if tid == 6:  # a placeholder first, then one in the middle
            layout = [None] + roles[:10] + [None] + roles[10:]
            layout += [None] * (24 - len(layout))
        assert len(layout) == 24
        skaters, lines_of = team_rows(tid, tname, layout)
        real = [s for s in skaters if s]
        # Shootout modifiers for the four best forwards.
        fwds = sorted([s for s in real if s["POS"] in ("LW", "C", "RW")],
                      key=lambda s: -int(s["SHFT"]) * 100 - int(s["LP"]))
        for s, so in zip(fwds[:4], ["SO:+12", "SO: +9", "SO: +7", "SO: +5"]):
            s["SO"] = so
        # Special teams: PP units are lines 1 and 2 with pairs 1 and 2; PK units are the
        # wingers of lines 3 and 4 with pairs 1 and 2 (units 1 and 2).
        for s in real:
            pos, unit = lines_of[s["NAME"]]
            if unit[0] == "F" and unit[1] <= 2:
                s["PPRANK"] = str(unit[1])
            if unit[0] == "F" and unit[1] >= 3 and pos != "C":
                s["SHRANK"] = str(unit[1] - 2)
            if unit[0] == "D" and unit[1] <= 2:
                s["PPRANK"] = str(unit[1])
                s["SHRANK"] = str(unit[1])
        for s in skaters:
            if s is None:
                row = {c: "0" for c in SKATER_COLS}
                row["TEAM"] = tname
                sk_rows.append({"ID": str(tid), **row})
                sks_rows.append({"ID": str(tid), "TEAM": tname, "PLAYER": "0",
                                 **{c: "0" for c in SKSTAT_COLS}})
            else:
                sk_rows.append({"ID": str(tid), **{c: s[c] for c in SKATER_COLS}})
                sks_rows.append({"ID": str(tid), "TEAM": tname, "PLAYER": s["NAME"],
                                 **{c: "0" for c in SKSTAT_COLS}})
        # Goalies: team 5 has two (and a placeholder slot), the others three.
        n_g = 2 if tid == 5 else 3
        starts = ["70", "100"] if n_g == 2 else ["62", "90", "100"]
        for k in range(3):
            if k < n_g:
                q = {0: 0.8, 1: 0.55, 2: 0.35}[k] + tq
                card = goalie_card(max(0.05, min(1.0, q)), drw_zero=(tid == 2 and k == 1))
                gp = {0: 55, 1: 24, 2: 8}[k] + rng.randint(-5, 5)
                gaa = 2.3 + (1 - q) * 1.4
                card.update({"NAME": person(), "TEAM": tname, "POS": "G", "START": starts[k],
                             "STATS": f"Last season: {gp} GP, {gaa:.2f} GAA, "
                                      f".{round(925 - (1 - q) * 40)} SV%"})
                g_rows.append({"ID": str(tid), **{c: card[c] for c in GOALIE_COLS}})
                gs_rows.append({"ID": str(tid), "TEAM": tname, "PLAYER": card["NAME"],
                                **{c: "0" for c in GSTAT_COLS}})
            else:
                row = {c: "0" for c in GOALIE_COLS}
                row["TEAM"] = tname
                g_rows.append({"ID": str(tid), **row})
                gs_rows.append({"ID": str(tid), "TEAM": tname, "PLAYER": "0",
                                **{c: "0" for c in GSTAT_COLS}})
        ts_rows.append({"ID": str(tid), "TEAMNAME": tname, "DIV": div,
                        **{c: "0" for c in TSTAT_COLS}})
        # Saved lines, row i = lineup row i in the seeding's order.
        order = seeding_order([(s["NAME"], s["SHFT"]) for s in real])
        for i in range(24):
            row = {c: "0" for c in LINE_COLS}
            if i < len(order):
                pos, unit = lines_of[order[i]]
                if unit[0] == "F":
                    row[{"LW": "LW1", "C": "C1", "RW": "RW1"}[pos]] = str(unit[1])
                    if unit[1] <= 2:
                        row[{"LW": "LW2", "C": "C2", "RW": "RW2"}[pos]] = str(unit[1])
                    if unit[1] >= 3 and pos != "C":
                        row[{"LW": "LW3", "RW": "RW3"}[pos]] = str(unit[1] - 2)
                elif unit[0] == "D":
                    row[{"LD": "LD1", "RD": "RD1"}[pos]] = str(unit[1])
                    if unit[1] <= 2:
                        row[{"LD": "LD2", "RD": "RD2"}[pos]] = str(unit[1])
                        row[{"LD": "LD3", "RD": "RD3"}[pos]] = str(unit[1])
            line_rows.append({"ID": str(tid), **row})

    def write(name, columns, rows, comment):
        with open(os.path.join(OUT, name), "w", newline="") as f:
            f.write(comment)
            w = csv.DictWriter(f, fieldnames=columns, lineterminator="\n")
            w.writeheader()
            for r in rows:
                w.writerow(r)

    head = ("# Rinkora sample league: the table {t}, one row per line in table\n"
            "# order. The first line after these comments names the columns; values are texts\n"
            "# as the program reads them (CSV: quote a value that holds a comma).\n")
    write("team_info.csv", ["ID", "TEAM NAME", "COL1", "COL2", "COL3", "COL4", "SONG", "IMAGE"],
          team_info, head.format(t="TEAM INFO"))
    write("skaters.csv", ["ID"] + SKATER_COLS, sk_rows, head.format(t="SKATERS"))
    write("goalies.csv", ["ID"] + GOALIE_COLS, g_rows, head.format(t="GOALIES"))
    write("skaterstats.csv", ["ID", "TEAM", "PLAYER"] + SKSTAT_COLS, sks_rows,
          head.format(t="SKATERSTATS"))
    write("goaliestats.csv", ["ID", "TEAM", "PLAYER"] + GSTAT_COLS, gs_rows,
          head.format(t="GOALIESTATS"))
    write("teamstats.csv", ["ID", "TEAMNAME", "DIV"] + TSTAT_COLS, ts_rows,
          head.format(t="TEAMSTATS"))
    write("lines.csv", ["ID"] + LINE_COLS, line_rows, head.format(t="LINES"))
    write("faskaters.csv", SKATER_COLS, [], head.format(t="FASKATERS"))
    write("fagoalies.csv", GOALIE_COLS, [], head.format(t="FAGOALIES"))
    write("faskaterstats.csv", ["PLAYER"] + SKSTAT_COLS, [], head.format(t="FASKATERSTATS"))
    write("fagoaliestats.csv", ["PLAYER"] + GSTAT_COLS, [], head.format(t="FAGOALIESTATS"))


if __name__ == "__main__":
    main()
