#!/usr/bin/env python3
"""Writes the sample card file "FAC_Data.txt": 200 action cards of Rinkora's own.

Usage: make_cards.py [output file]   (default: assets/program/FAC_Data.txt)

The committed card file is this script's output, byte for byte (the build checks it), so a
change to the tables below shows as a reviewable change of the file. The shuffles use the
script's own seeded generator, not Python's, so every Python 3 writes the same file.

How the file is written: one card per line, the card number and then its 20 texts in
double quotes, separated by commas; lines end in CR LF; plain ASCII (the program reads the
file in the Windows code page); nothing follows card 200's line break.

The numbers the cards print run from 1 to 99, the scale of every range in the league's
rating cards: a pass read-out's "#" number against the receiver's ranges, the shot number
against the goalie's column, a rebound's "#" number against the assist columns, the
shootout's "#" number against the goal range. Penalty numbers run from 1 to 40 (the injury
chart's bands and the goalie's drawn number). Texts put no blank first or last, since the
reader skips leading blanks and several tests compare whole texts or their ends.

Where a card names a defender who may act ("Takeaway if LD"), it prints the rating he
needs ("(TAKE 4+)"): the text after the position is free, and the user can then decide
from the card alone. The forms each field can take, and how often, follow.
"""
import os
import sys

SEED = 20250114
POSITIONS = ["LW", "LD", "C", "RD", "RW"]
FORWARDS = ("LW", "C", "RW")

# ------------------------------------------------------------------------ the deck, by field
# Each field is a list of (text, count); every field's counts sum to 200. A text with
# "{n}" takes its number, card by card, from THRESHOLDS by the position it names
# (INTERCEPTION for a pair of defenders, ASSIST_THRESHOLDS for an assist). Fields marked
# "front" show with the card just dealt, "back" with the card dealt before it.

NEUTRAL_ACTIONS = ["Clean pass", "Tape to tape", "Open ice", "Good support", "Stretch pass",
                   "Give and go", "Quick up the ice", "Cross-ice feed", "Drop pass",
                   "Neutral zone regroup"]

DECK = {
    # front: who receives the pass (the first code is tested)
    "PassTo1": [("C", 44), ("LW", 40), ("RW", 40), ("LD", 38), ("RD", 38)],
    # front: what the defending side may do; 90 cards give it no chance
    "Action": ([(f"Loose Puck if {p} (HIT {{n}}+)", 7) for p in POSITIONS]
               + [(f"Takeaway if {p} (TAKE {{n}}+)", 4) for p in POSITIONS]
               + [(f"Forced Dump In if {p} (DEF {{n}}+)", 4) for p in POSITIONS]
               + [(f"Interception if {pair} (DEF {{n}}+)", 3)
                  for pair in ["LD+RD", "LW+LD", "RW+RD", "C+LW", "C+RW"]]
               + [(f"Penalty if {p}", 3) for p in POSITIONS]
               + [("Penalty if any", 5)]
               + [(t, 9) for t in NEUTRAL_ACTIONS]),
    # back: the pass read-out's number, shown behind "#" (the deal adds the "#")
    "PassTo2": "numbers",
    # front: line 3 after a pass; red when the named strategy is chosen, then its effect holds
    "Strategy1": [("DEF FC=0 or 1: defender acts", 6), ("DEF FC=0 or 1: no defensive play", 4),
                  ("DEF FC=0: defender acts", 5), ("DEF FC=0: no defensive play", 3),
                  ("DEF FC=1: defender acts", 4), ("DEF FC=1: no defensive play", 4),
                  ("DEF FC=3: defender acts", 6), ("DEF FC=3: no defensive play", 4),
                  ("DEF PHY=LOW: no defensive play", 10), ("DEF PHY=HIGH: defender acts", 10),
                  ("FC OFF=0 or 1: receiver passes", 8), ("FC OFF=0: receiver passes", 6),
                  ("FC OFF=1: receiver passes", 6), ("FC OFF=3: no defensive play", 8),
                  ("", 116)],
    # back: line 2 after a forced dump-in
    "DumpIns": [("Goalie recovers leaves for LD", 30), ("Goalie recovers leaves for RD", 30),
                ("DEF LD picks it up", 25), ("DEF RD picks it up", 25),
                ("Puck Battle: Off C vs Def C", 20), ("Puck Battle: Off LW vs Def RD", 20),
                ("Puck Battle: Off RW vs Def LD", 20),
                ("Puck Battle: Off C in the corner with Def C", 5),
                ("Puck Battle: Off LW in the corner with Def RD", 5),
                ("Puck Battle: Off RW in the corner with Def LD", 5),
                ("Puck Battle: Vis C vs Home C", 5), ("Puck Battle: Vis LW vs Home RD", 5),
                ("Puck Battle: Vis RW vs Home LD", 5)],
    # back: line 3 after a shot (forecheckers of the defending side only)
    "Strategy2": [("DEF FC=0 or 1: defender acts", 12), ("DEF FC=0: defender acts", 10),
                  ("DEF FC=1: defender acts", 6), ("DEF FC=1: shot gets through", 4),
                  ("DEF FC=3: shot gets through", 12), ("", 156)],
    # front: the shot number, read against the lit column of the goalie's card
    "Shots1": "numbers",
    # back: line 2 after a shot
    "Shots2": ([(f"Blocked if {p} (BLK {{n}}+)", c)
                for p, c in [("LD", 12), ("RD", 12), ("C", 8), ("LW", 7), ("RW", 7)]]
               + [(f"Wide shot if DEF {p} (DEF {{n}}+)", c)
                  for p, c in [("LD", 7), ("RD", 7), ("C", 6), ("LW", 5), ("RW", 5)]]
               + [("On net", 124)]),
    # front: who reaches a rebound
    "Rebound1": ([(f"Off {p}", c) for p, c in [("C", 12), ("LW", 9), ("RW", 9), ("LD", 5), ("RD", 5)]]
                 + [(f"Def {p}", c) for p, c in [("LD", 14), ("RD", 14), ("C", 8), ("LW", 6), ("RW", 6)]]
                 + [(f"Home {p}", 4) for p in POSITIONS]
                 + [(f"Vis. {p}", 4) for p in POSITIONS]
                 + [(f"Off {a} vs Def {b}", 6) for a, b in
                    [("C", "C"), ("LW", "RD"), ("RW", "LD"), ("LD", "RW"), ("RD", "LW")]]
                 + [(f"Off {a} vs Def {b}", 4) for a, b in
                    [("C", "RD"), ("C", "LD"), ("LW", "LD"), ("RW", "RD"), ("LD", "RD"),
                     ("LD", "LD"), ("RD", "RD"), ("RD", "LD")]]
                 + [(f"Off {a} {how} Def {b}", 2) for a, b, how in
                    [("C", "C", "in a scramble with"), ("LW", "RD", "along the boards with"),
                     ("RW", "LD", "along the boards with"), ("LD", "RW", "at the point with"),
                     ("RD", "LW", "at the point with")]]),
    # back: the rebound's number, read against the rebounding skater's assist columns
    "Rebound2": "#numbers",
    # back: line 2 after a faceoff: where the winner's puck goes, and who wins a tie
    "Faceoff": [(f"Winner to {p} (tie: {t})", c // 2)
                for p, c in [("LD", 50), ("RD", 50), ("LW", 36), ("RW", 34), ("C", 30)]
                for t in ("Home", "Vis.")],
    # front: line 2 after a hit, a block, a wide shot and "LP TIE": who goes for the puck
    "LoosePuck": ([(f"Off {p}", 5) for p in POSITIONS]
                  + [(f"Def {p}", 5) for p in POSITIONS]
                  + [(f"Off {a} vs Def {b}", 8) for a, b in
                     [("C", "C"), ("LW", "RD"), ("RW", "LD"), ("LD", "RW"), ("RD", "LW")]]
                  + [(f"Off {a} vs Def {b}", 6) for a, b in
                     [("C", "RD"), ("C", "LD"), ("LW", "LD"), ("RW", "RD"), ("LD", "RD"),
                      ("LD", "LD"), ("RD", "RD"), ("RD", "LD")]]
                  + [(f"Off {a} {how} Def {b}", 4) for a, b, how in
                     [("C", "C", "in a scramble with"), ("LW", "RD", "along the boards with"),
                      ("RW", "LD", "along the boards with"), ("LD", "RW", "at the point with"),
                      ("RD", "LW", "at the point with")]]
                  + [(f"Home {p}", 2) for p in POSITIONS]
                  + [(f"Vis. {p}", 2) for p in POSITIONS]
                  + [(f"Home {a} vs Vis. {b}", c) for a, b, c in
                     [("C", "C", 2), ("LW", "RD", 1), ("RW", "LD", 1), ("LD", "RW", 1), ("RD", "LW", 1)]]
                  + [(f"Vis. {a} vs Home {b}", c) for a, b, c in
                     [("C", "C", 2), ("LW", "RD", 1), ("RW", "LD", 1), ("LD", "RW", 1), ("RD", "LW", 1)]]
                  + [(f"FO: INJ? {t} {p}", 1) for p in POSITIONS for t in ("Home", "Vis.")]),
    # back: the first assist (a position code at the start); "(n)" is a penalty shot's threshold
    "Assists": ([(f"{p} ({{n}})", c) for p, c in
                 [("C", 43), ("LW", 32), ("RW", 32), ("LD", 32), ("RD", 31)]]
                + [("Best AST on ice ({n})", 10)]
                + [(p, c) for p, c in [("C", 5), ("LW", 4), ("RW", 4), ("LD", 3), ("RD", 4)]]),
    # front: the penalty number (1 to 40, its first two characters) and the check's text
    "Penalty": "penalties",
    # back: the minor's name; " INJ?" only after names of eight letters (the summary keeps
    # the first eight characters)
    "Minor": [("Hooking", 22), ("Tripping", 20), ("Tripping INJ?", 2), ("Holding", 20),
              ("Slashing", 16), ("Slashing INJ?", 2), ("Interference", 18), ("Roughing", 15),
              ("Roughing INJ?", 1), ("High sticking", 14), ("Cross-checking", 10),
              ("Delay of Game", 10), ("Boarding", 7), ("Boarding INJ?", 1),
              ("Unsportsmanlike conduct", 8), ("Holding the stick", 6),
              ("Goaltender Interference", 6), ("Elbowing", 5), ("Charging", 3),
              ("Charging INJ?", 1), ("Diving", 4), ("Kneeing", 3), ("Clipping", 3),
              ("Close hand on puck", 3)],
    # back: the major's name; "(1)" asks for a misconduct check, " INJ?" for an injury check
    "Major": [("Fighting", 50), ("Fighting (1)", 30), ("Roughing", 12), ("Roughing (1)", 6),
              ("Roughing INJ?", 2), ("Boarding", 11), ("Boarding (1)", 5), ("Boarding INJ?", 4),
              ("Charging", 8), ("Charging (1)", 4), ("Charging INJ?", 3), ("Elbowing", 9),
              ("Elbowing INJ?", 3), ("Spearing", 3), ("Spearing (1)", 5), ("Spearing INJ?", 2),
              ("Slashing", 8), ("Slashing INJ?", 2), ("Cross-checking", 10),
              ("High sticking", 10), ("Kneeing", 8), ("Tripping", 5)],
    # back: line 1 after a giveaway: who of the side that gains the puck may break away
    "Break": ([(f"Break if {p} (BRK {{n}}+)", c) for p, c in
               [("C", 10), ("LW", 10), ("RW", 10), ("LD", 5), ("RD", 5)]]
              + [(f"No Break for {p}", c) for p, c in
                 [("C", 40), ("LW", 35), ("RW", 35), ("LD", 25), ("RD", 25)]]),
    # back: the shootout: "#" and a number, or a miss
    "SO": "shootout",
    # back: line 3 after a giveaway; its end is tested against the giving side's forecheckers
    "BreakDef": [("No break if FC=0", 20), ("Sure break if FC=3", 20),
                 ("No break if FC<=1", 20), ("Penalty Shot?", 5), ("", 135)],
    # front: the second player of an assist pass, exactly a position code
    "PassTo3": [("C", 48), ("LW", 38), ("RW", 38), ("LD", 38), ("RD", 38)],
}

# The rating a defender needs, by the card's form and his position: about half the
# league's skaters at that position have it (defencemen have no BRK).
THRESHOLDS = {
    "HIT": {"F": [3, 4], "D": [3, 4]},
    "TAKE": {"F": [4, 5], "D": [3, 4]},
    "DEF": {"F": [3, 4], "D": [5, 6]},
    "BLK": {"F": [2], "D": [4, 5]},
    "BRK": {"F": [3, 4], "D": [1]},
}
# "Interception if A+B": either named defender with DEF at least this intercepts.
INTERCEPTION = {"LD+RD": [7], "LW+LD": [6, 7], "RW+RD": [6, 7], "C+LW": [4, 5], "C+RW": [4, 5]}
ASSIST_THRESHOLDS = [5, 6, 7, 8, 9]  # one digit: the penalty-shot line shows "(7)"

# Penalty: numbers 1 to 36 five times, 37 to 40 four times (196 cards), one digit written
# with a blank after it; 8 of them end "DOUBLE  MINOR" (two blanks); 4 cards pass the
# check to the goalie.
PENALTY_TEXT = "{n} Possible penalty"
DOUBLE_MINOR_TEXT = "{n} Possible DOUBLE  MINOR"
DOUBLE_MINORS = 8
GOALIE_PENALTY = ("Goalie Penalty?", 4)

# Shootout: "#n" on 160 cards spread over 1..99, the rest misses.
SHOOTOUT_NUMBERS = 160
SHOOTOUT_MISSES = [("Wide of net", 10), ("Goalpost", 10), ("Over the net", 10), ("Crossbar", 10)]

# Same-card pairings the plays test together (fields of one side of a card):
#   Action "Forced Dump In if .." with Strategy1 "DEF FC=0.. defender acts"  >= 3
#   Action "Takeaway if .." with Strategy1 "DEF FC=3.. defender acts"        >= 3
#   Shots2 "Blocked if .." with Strategy2 "DEF FC=0.. defender acts"         >= 4
#   Shots2 "Wide shot if DEF .." with Strategy2 "DEF FC=0.. defender acts"   >= 3
# (the extra-skater and pulled-goalie marks turn line 3 red for these pairs)
#   BreakDef "Penalty Shot?" only on cards whose Break is "Break if .."
#   PassTo3 differs from PassTo1 on every card but those of PASSTO_SAME
PAIRINGS = [("Action", "Forced Dump In if", "Strategy1", "DEF FC=0", "defender acts", 3),
            ("Action", "Takeaway if", "Strategy1", "DEF FC=3", "defender acts", 3),
            ("Shots2", "Blocked if", "Strategy2", "DEF FC=0", "defender acts", 4),
            ("Shots2", "Wide shot if DEF", "Strategy2", "DEF FC=0", "defender acts", 3)]
PASSTO_SAME = (57, 143)  # card numbers: the yellow row lands on the green one

FIELDS = ["PassTo1", "Action", "PassTo2", "Strategy1", "DumpIns", "Strategy2", "Shots1",
          "Shots2", "Rebound1", "Rebound2", "Faceoff", "LoosePuck", "Assists", "Penalty",
          "Minor", "Major", "Break", "SO", "BreakDef", "PassTo3"]
DECK_SIZE = 200
SCALE = 99


# -------------------------------------------------------------------------------- the making
class Rng:
    """splitmix64: small, fixed and the same on every Python."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFFFFFFFFFF

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & 0xFFFFFFFFFFFFFFFF
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & 0xFFFFFFFFFFFFFFFF
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & 0xFFFFFFFFFFFFFFFF
        return z ^ (z >> 31)

    def below(self, n):
        return self.next() % n

    def shuffle(self, items):
        for i in range(len(items) - 1, 0, -1):
            j = self.below(i + 1)
            items[i], items[j] = items[j], items[i]

    def choice(self, items):
        return items[self.below(len(items))]


def expand(forms):
    out = []
    for text, count in forms:
        out += [text] * count
    return out


def numbers(rng, count, prefix=""):
    """count numbers over 1..SCALE, each value as often as the others give or take one."""
    values = list(range(1, SCALE + 1)) * (count // SCALE)
    extra = list(range(1, SCALE + 1))
    rng.shuffle(extra)
    values += extra[:count - len(values)]
    rng.shuffle(values)
    return [f"{prefix}{v}" for v in values]


def penalties(rng):
    values = [n for n in range(1, 37) for _ in range(5)] + [n for n in range(37, 41) for _ in range(4)]
    rng.shuffle(values)
    texts = [DOUBLE_MINOR_TEXT.format(n=v) if i < DOUBLE_MINORS else PENALTY_TEXT.format(n=v)
             for i, v in enumerate(values)]
    texts += [GOALIE_PENALTY[0]] * GOALIE_PENALTY[1]
    return texts


def fill_threshold(rng, field, text):
    """Puts the needed rating (or an assist's penalty-shot threshold) into a form's "{n}"."""
    if "{n}" not in text:
        return text
    if field == "Assists":
        return text.format(n=rng.choice(ASSIST_THRESHOLDS))
    if text.startswith("Interception if "):
        pair = text[len("Interception if "):].split(" ")[0]
        return text.format(n=rng.choice(INTERCEPTION[pair]))
    rating = text[text.index("(") + 1:].split(" ")[0]
    position = text[:text.index(" (")].split(" ")[-1]
    group = "F" if position in FORWARDS else "D"
    return text.format(n=rng.choice(THRESHOLDS[rating][group]))


def column(rng, field):
    form = DECK[field]
    if form == "numbers":
        return numbers(rng, DECK_SIZE)
    if form == "#numbers":
        return numbers(rng, DECK_SIZE, "#")
    if form == "penalties":
        texts = penalties(rng)
        rng.shuffle(texts)
        return texts
    if form == "shootout":
        texts = numbers(rng, SHOOTOUT_NUMBERS, "#") + expand(SHOOTOUT_MISSES)
        rng.shuffle(texts)
        return texts
    texts = expand(form)
    assert len(texts) == DECK_SIZE, (field, len(texts))
    rng.shuffle(texts)
    return [fill_threshold(rng, field, t) for t in texts]


def pair_up(cards, a, a_prefix, b, b_prefix, b_suffix, wanted):
    """Swaps field b between cards until `wanted` cards pair a's form with b's form."""
    def is_b(c):
        return c[b].startswith(b_prefix) and c[b].endswith(b_suffix)
    have = sum(c[a].startswith(a_prefix) and is_b(c) for c in cards)
    for c in cards:
        if have >= wanted:
            break
        if not c[a].startswith(a_prefix) or is_b(c):
            continue
        for d in cards:
            if is_b(d) and not d[a].startswith(a_prefix):
                c[b], d[b] = d[b], c[b]
                have += 1
                break
    assert have >= wanted, (a, a_prefix, b, b_prefix)


def penalty_shots_on_breaks(cards):
    """Moves every "Penalty Shot?" onto a card whose Break names a breakaway."""
    for c in cards:
        if c["BreakDef"] == "Penalty Shot?" and not c["Break"].startswith("Break if"):
            for d in cards:
                if d["Break"].startswith("Break if") and d["BreakDef"] != "Penalty Shot?":
                    c["BreakDef"], d["BreakDef"] = d["BreakDef"], c["BreakDef"]
                    break
    assert all(c["Break"].startswith("Break if") for c in cards if c["BreakDef"] == "Penalty Shot?")


def second_players(cards):
    """PassTo3 differs from PassTo1 on every card but those of PASSTO_SAME."""
    def ok(c, i):
        return (c["PassTo3"] == c["PassTo1"]) == (i + 1 in PASSTO_SAME)
    for i, c in enumerate(cards):
        if ok(c, i):
            continue
        for j, d in enumerate(cards):
            if j == i:
                continue
            c["PassTo3"], d["PassTo3"] = d["PassTo3"], c["PassTo3"]
            if ok(c, i) and ok(d, j):
                break
            c["PassTo3"], d["PassTo3"] = d["PassTo3"], c["PassTo3"]
    assert all(ok(c, i) for i, c in enumerate(cards))


def make_deck():
    rng = Rng(SEED)
    columns = {f: column(rng, f) for f in FIELDS}
    cards = [{f: columns[f][i] for f in FIELDS} for i in range(DECK_SIZE)]
    for pairing in PAIRINGS:
        pair_up(cards, *pairing)
    penalty_shots_on_breaks(cards)
    second_players(cards)
    return cards


def card_file(cards):
    lines = []
    for n, c in enumerate(cards, 1):
        for f in FIELDS:
            t = c[f]
            assert '"' not in t and t == t.strip() and t.isascii(), (n, f, t)
        lines.append(",".join([str(n)] + [f'"{c[f]}"' for f in FIELDS]))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "program", "FAC_Data.txt")
    data = card_file(make_deck())
    with open(out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
