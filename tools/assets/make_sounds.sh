#!/usr/bin/env bash
# Builds the program's sound effects in assets/program/sounds/ with sox.
#
# Every sound is synthesised here from tones and noise; nothing is sampled.
# Output: mono, 22050 Hz, 16-bit PCM WAV. The results are committed; the build
# only copies them, so run this script again only when a sound is changed.
#
#   tools/assets/make_sounds.sh            (needs sox)
set -euo pipefail

ROOT=$(cd "$(dirname "$0")/../.." && pwd)
OUT="$ROOT/assets/program/sounds"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
cd "$WORK"

FMT=(-r 22050 -c 1 -b 16)
# -R makes noise and dither repeatable, so a rerun gives identical files.
SOX=(sox -R)

# gen OUT EFFECTS...: synthesise from nothing (synth ... plus any effects).
gen() { local o=$1; shift; "${SOX[@]}" -n "${FMT[@]}" "$o" "$@"; }
# join OUT IN...: play the inputs one after the other.
join() { local o=$1; shift; "${SOX[@]}" "$@" "${FMT[@]}" "$o"; }
# mix OUT IN...: play the inputs at the same time (shorter ones are padded).
mix() { local o=$1; shift; "${SOX[@]}" -m "$@" "${FMT[@]}" "$o"; }
# rest OUT SECONDS: silence.
rest() { gen "$1" trim 0 "$2"; }
# pad OUT IN SECONDS: IN delayed by SECONDS of silence.
pad() { "${SOX[@]}" "$2" "${FMT[@]}" "$1" pad "$3"; }
# finish NAME IN LEVEL: normalise to LEVEL dBFS and store as NAME.
finish() { "${SOX[@]}" "$2" "${FMT[@]}" "$OUT/$1" norm "$3"; }

# Frequency of a note name such as C5, Bb4 or F#3 (A4 = 440 Hz).
hz() {
  awk -v n="$1" 'BEGIN {
    split("9 11 0 2 4 5 7", base, " ")            # A B C D E F G
    l = substr(n, 1, 1); i = index("ABCDEFG", l); s = base[i]; r = substr(n, 2)
    if (substr(r, 1, 1) == "#") { s++; r = substr(r, 2) }
    else if (substr(r, 1, 1) == "b") { s--; r = substr(r, 2) }
    m = (r + 1) * 12 + s
    printf "%.2f", 440 * 2 ^ ((m - 69) / 12)
  }'
}
# Seconds for a number of beats at a beat length.
secs() { awk -v b="$1" -v l="$2" 'BEGIN { printf "%.4f", b * l }'; }

# One note of a timbre: note OUT TIMBRE NOTE SECONDS
note() {
  local o=$1 timbre=$2 f d rel
  f=$(hz "$3"); d=$4
  rel=$(awk -v d="$d" 'BEGIN { r = d * 0.35; if (r > 0.12) r = 0.12; printf "%.4f", r }')
  case $timbre in
    brass)  # bright buzzy tone, soft attack
      gen "$o" synth "$d" sawtooth "$f" synth "$d" square mix "$f" \
        lowpass 2400 fade q 0.02 "$d" "$rel" ;;
    horn)   # darker brass for the low voice
      gen "$o" synth "$d" sawtooth "$f" lowpass 900 fade q 0.03 "$d" "$rel" ;;
    organ)  # drawbar-like: fundamental, octave and twelfth
      local f2 f3
      f2=$(awk -v f="$f" 'BEGIN { printf "%.2f", f * 2 }')
      f3=$(awk -v f="$f" 'BEGIN { printf "%.2f", f * 3 }')
      gen "$o" synth "$d" sine "$f" synth "$d" sine mix "$f2" synth "$d" triangle mix "$f3" \
        tremolo 6.5 15 fade t 0.01 "$d" "$rel" ;;
    bell)   # plucked, ringing
      gen "$o" synth "$d" pluck "$f" fade t 0.002 "$d" "$rel" ;;
    flute)  # pure, breathy
      gen "$o" synth "$d" sine "$f" synth "$d" triangle mix "$f" tremolo 5 10 fade q 0.04 "$d" "$rel" ;;
  esac
}

# A line of notes: voice OUT TIMBRE BEAT_SECONDS NOTE:BEATS ... (R = rest)
voice() {
  local o=$1 timbre=$2 beat=$3 k=0 parts=() tok n b d
  shift 3
  for tok in "$@"; do
    n=${tok%%:*}; b=${tok#*:}; d=$(secs "$b" "$beat"); k=$((k + 1))
    if [ "$n" = R ]; then rest "v$k.wav" "$d"; else note "v$k.wav" "$timbre" "$n" "$d"; fi
    parts+=("v$k.wav")
  done
  join "$o" "${parts[@]}"
  rm -f "${parts[@]}"
}

# Percussive pieces -------------------------------------------------------
# click OUT CENTRE_HZ SECONDS: a stick or puck tap (band-passed noise burst)
click() { gen "$1" synth "$3" whitenoise bandpass "$2" 1.2q fade l 0 "$3" "$3"; }
# knock OUT FROM_HZ TO_HZ SECONDS: a falling low tone, the body of a thud
knock() { gen "$1" synth "$4" sine "$2/$3" fade l 0.002 "$4" "$4"; }
# scrape OUT SECONDS: skate blades on ice
scrape() { gen "$1" synth "$2" whitenoise gain -8 highpass 2500 lowpass 7000 fade q "$(secs "$2" 0.4)" "$2" "$(secs "$2" 0.5)"; }
# ping OUT HZ SECONDS: puck off the metal post (inharmonic ringing partials)
ping() {
  local f2 f3
  f2=$(awk -v f="$2" 'BEGIN { printf "%.1f", f * 2.76 }')
  f3=$(awk -v f="$2" 'BEGIN { printf "%.1f", f * 5.40 }')
  gen "$1" synth "$3" sine "$2" synth "$3" sine mix "$f2" synth "$3" sine mix "$f3" fade l 0 "$3" "$3"
}
# murmur OUT SECONDS CENTRE_HZ: crowd noise, several voices of filtered noise
murmur() {
  local o=$1 d=$2 c=$3
  gen m1.wav synth "$d" pinknoise bandpass "$c" 0.8q tremolo 3.1 40
  gen m2.wav synth "$d" brownnoise bandpass "$(awk -v c="$c" 'BEGIN{print c*1.6}')" 0.9q tremolo 4.7 35
  gen m3.wav synth "$d" whitenoise bandpass "$(awk -v c="$c" 'BEGIN{print c*2.5}')" 1.0q tremolo 7.3 50 gain -8
  mix "$o" m1.wav m2.wav m3.wav
  rm -f m1.wav m2.wav m3.wav
}
# whistle OUT SECONDS: a pea whistle blast (warbling high tone with breath)
whistle() {
  local o=$1 d=$2
  gen w1.wav synth "$d" sine 2950 synth "$d" sine mix 3010 tremolo 31 85
  gen w2.wav synth "$d" pinknoise gain -4 highpass 2200 lowpass 6000 gain -16
  mix w3.wav w1.wav w2.wav
  "${SOX[@]}" w3.wav "${FMT[@]}" "$o" fade q 0.015 "$d" 0.05
  rm -f w1.wav w2.wav w3.wav
}

# ---------------------------------------------------------------- shell sounds
# start: a rising fanfare with a sparkle at the top.
voice s1.wav brass 0.11 C5:1 E5:1 G5:1 C6:7
voice s2.wav horn 0.11 C3:3 G3:7
voice s3.wav bell 0.11 R:3 C7:2 G6:2 E7:3
mix s4.wav s1.wav s2.wav s3.wav
finish start.wav s4.wav -1

# about: two chimes of different shape.
voice a1.wav bell 0.16 E5:1 B5:4
finish about1.wav a1.wav -2
voice a2.wav bell 0.09 G5:1 D6:1 G6:1 B6:5
voice a3.wav flute 0.09 R:3 G5:5
mix a4.wav a2.wav a3.wav
finish about2.wav a4.wav -2

# exit: two farewells.
voice e1.wav brass 0.14 C6:1 G5:1 E5:1 C5:6
voice e2.wav horn 0.14 R:3 C3:6
mix e3.wav e1.wav e2.wav
finish exit1.wav e3.wav -1
voice e4.wav organ 0.14 G4:2 F4:1 E4:1 D4:2 C4:4
voice e5.wav organ 0.14 B3:2 A3:2 G3:2 E3:4
mix e6.wav e4.wav e5.wav
finish exit2.wav e6.wav -2

# ----------------------------------------------------------------- anthems
# Three short original tunes, one for each anthem code: a brisk march, a
# lilting waltz and a slow hymn. Melody over a simple bass.
voice u1.wav brass 0.19 Bb4:1 D5:0.5 F5:0.5 Bb5:2 A5:0.5 G5:0.5 F5:1 D5:1 Eb5:0.5 C5:0.5 Bb4:3
voice u2.wav horn 0.19 Bb2:2 F3:2 Bb2:2 F2:2 Bb2:3
mix u3.wav u1.wav u2.wav
finish USA.wav u3.wav -1

voice c1.wav flute 0.22 D5:2 A4:1 B4:1 C#5:1 D5:1 F#5:2 E5:1 D5:3
voice c2.wav horn 0.22 D3:3 A2:3 D3:3 A2:3
mix c3.wav c1.wav c2.wav
finish Can.wav c3.wav -1

voice g1.wav organ 0.26 C5:1 A4:1 F4:1 G4:1 A4:1 Bb4:1 A4:1 G4:1 F4:2
voice g2.wav organ 0.26 F3:2 D3:2 C3:2 F3:2 F3:2
mix g3.wav g1.wav g2.wav
finish gba.wav g3.wav -1

# ----------------------------------------------------------------- faceoffs
# The puck drops and the sticks battle for it: seven variations.
click k1.wav 1900 0.035; click k2.wav 1350 0.045; click k3.wav 2400 0.03
click k4.wav 1100 0.05;  click k5.wav 1650 0.04
knock d1.wav 220 110 0.09; knock d2.wav 160 80 0.12
scrape sc1.wav 0.30; scrape sc2.wav 0.45
whistle wh.wav 0.16

rest z1.wav 0.03; rest z2.wav 0.06; rest z3.wav 0.10; rest z4.wav 0.18
join f1.wav z1.wav k1.wav z1.wav k2.wav z3.wav
finish faceoff1.wav f1.wav -2
join f2.wav z1.wav d1.wav z3.wav k1.wav z1.wav k2.wav z1.wav k5.wav z3.wav
finish faceoff2.wav f2.wav -2
join f3.wav wh.wav z3.wav d1.wav z2.wav k3.wav z1.wav k4.wav z3.wav
finish faceoff3.wav f3.wav -3
join f4a.wav z1.wav k2.wav z1.wav k1.wav z2.wav
pad f4b.wav sc1.wav 0.12
mix f4.wav f4a.wav f4b.wav
finish faceoff4.wav f4.wav -2
join f5a.wav z1.wav d2.wav z4.wav k4.wav z3.wav
pad f5b.wav sc2.wav 0.08
mix f5.wav f5a.wav f5b.wav
finish faceoff5.wav f5.wav -2
join f6.wav z1.wav k1.wav z1.wav k2.wav z1.wav k3.wav z1.wav k4.wav z1.wav k5.wav z3.wav
finish faceoff6.wav f6.wav -2
murmur mu.wav 0.70 450
"${SOX[@]}" mu.wav "${FMT[@]}" mu2.wav fade q 0.25 0.70 0.35 gain -9
join f7a.wav z1.wav k5.wav z1.wav k1.wav z3.wav
mix f7.wav f7a.wav mu2.wav
finish faceoff7.wav f7.wav -2

# ----------------------------------------------------------------- the horn
# A low buzzy chord.
gen h1.wav synth 1.0 sawtooth 116.54 synth 1.0 sawtooth mix 146.83 synth 1.0 square mix 174.61 gain -6 \
  lowpass 1300 tremolo 9 12 fade q 0.04 1.0 0.2
finish horn.wav h1.wav -2

# ----------------------------------------------------------------- misc stings
# Short organ figures for the line-change picture; ten different ones.
voice x1.wav organ 0.10 G4:1 C5:1 E5:1 G5:1 R:1 E5:1 G5:3
finish misc1.wav x1.wav -2
voice x2.wav organ 0.10 C5:1 C5:1 C5:1 Eb5:2 C5:1 Eb5:1 G5:3
finish misc2.wav x2.wav -2
voice x3.wav organ 0.09 E5:1 D5:1 C5:1 D5:1 E5:1 E5:1 E5:3
finish misc3.wav x3.wav -2
voice x4.wav organ 0.09 A4:1 C5:1 D5:1 E5:2 D5:1 E5:1 A5:3
finish misc4.wav x4.wav -2
voice x5.wav organ 0.11 F4:1 A4:1 C5:1 F5:2 C5:1 F5:3
finish misc5.wav x5.wav -2
voice x6.wav brass 0.10 G4:1 G4:1 R:1 G4:1 Bb4:1 C5:4
voice x6b.wav horn 0.10 G2:3 G2:2 C3:4
mix x6c.wav x6.wav x6b.wav
finish misc6.wav x6c.wav -2
voice x7.wav organ 0.08 C5:1 D5:1 E5:1 F5:1 G5:1 A5:1 B5:1 C6:4
finish misc7.wav x7.wav -2
voice x8.wav organ 0.10 D5:1 F5:1 A5:2 G5:1 F5:1 D5:3
finish misc8.wav x8.wav -2
voice x9.wav organ 0.09 Bb4:2 Bb4:1 Bb4:1 F5:2 D5:1 Bb5:3
finish misc9.wav x9.wav -2
voice x10.wav bell 0.10 C6:1 G5:1 E5:1 G5:1 C6:1 E6:4
finish misc10.wav x10.wav -2

# ----------------------------------------------------------------- play sounds
# pass: a crisp stick tap and a little slide of the puck.
click p1.wav 1500 0.06
gen p2.wav synth 0.12 pinknoise bandpass 3500 1q fade q 0.01 0.12 0.09 gain -12
join p3.wav z1.wav p1.wav
mix p4.wav p3.wav p2.wav
finish pass.wav p4.wav -3

# hit: a body check into the boards, a thump and a rattle of the glass.
knock t1.wav 150 55 0.30
gen t2.wav synth 0.10 brownnoise lowpass 900 fade l 0 0.10 0.10
gen t3.wav synth 0.40 whitenoise bandpass 420 0.7q tremolo 38 80 fade t 0.005 0.40 0.36 gain -2
click t5.wav 650 0.05
mix t4.wav t1.wav t2.wav t3.wav t5.wav
finish hit.wav t4.wav -1

# block: a short dull thud.
knock b1.wav 190 95 0.14
gen b2.wav synth 0.05 brownnoise lowpass 1500 fade l 0 0.05 0.05
mix b3.wav b1.wav b2.wav
finish block.wav b3.wav -2

# shot: the crack of the stick and the puck flying.
click sh1.wav 3200 0.03
gen sh2.wav synth 0.26 whitenoise bandpass 2600 1.5q fade q 0.06 0.26 0.16 gain -10
mix sh4.wav sh1.wav sh2.wav
finish shot.wav sh4.wav -1

# wide shots: the crack, then the puck off the boards (away) or off the post (home).
join wa1.wav sh4.wav z4.wav
knock wa2.wav 150 70 0.16
gen wa3.wav synth 0.22 whitenoise bandpass 380 0.7q tremolo 44 70 fade l 0 0.22 0.22 gain -8
mix wa4.wav wa2.wav wa3.wav
join wa5.wav wa1.wav wa4.wav
finish shotA.wav wa5.wav -1
ping wh1.wav 1400 0.60
join wh2.wav sh4.wav z2.wav wh1.wav
finish shotH.wav wh2.wav -1

# crowd: the away crowd groans and settles; the home crowd cheers and swells.
murmur cr1.wav 1.2 420
"${SOX[@]}" cr1.wav "${FMT[@]}" cr2.wav lowpass 1800 fade q 0.15 1.2 0.8
finish crowdA.wav cr2.wav -4
murmur cr3.wav 1.5 900
gen cr4.wav synth 1.5 pinknoise gain -10 highpass 1500 lowpass 5000 tremolo 11 60
mix cr5.wav cr3.wav cr4.wav
"${SOX[@]}" cr5.wav "${FMT[@]}" cr6.wav fade q 0.5 1.5 0.6
finish crowdH.wav cr6.wav -3

# whistle: a short and a long blast.
whistle wl1.wav 0.16; whistle wl2.wav 0.50
join wl3.wav wl1.wav z2.wav wl2.wav
finish whistle.wav wl3.wav -2

# siren: a rising and falling wail, twice.
gen si1.wav synth 0.40 sawtooth 560/1250 synth 0.40 sine mix 560/1250 lowpass 3000
"${SOX[@]}" si1.wav "${FMT[@]}" si2.wav reverse
join si3.wav si1.wav si2.wav si1.wav si2.wav
"${SOX[@]}" si3.wav "${FMT[@]}" si4.wav fade q 0.05 1.6 0.25
finish siren.wav si4.wav -2

count=$(ls "$OUT"/*.wav | wc -l)
size=$(du -cb "$OUT"/*.wav | tail -1 | cut -f1)
echo "made $count sounds in $OUT ($size bytes)"
