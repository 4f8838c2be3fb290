#!/usr/bin/env bash
# Settings survive a restart: the first run opens the settings and turns the music off, the second run,
# on the same data directory, opens them again. The switch is stored as "audio_music_mute" = 1 and the
# second run's screenshot shows it off.
#   settings_persist.sh FISHING_BINARY [OUT_DIR]
set -uo pipefail
binary=$(realpath "$1")
if [ $# -ge 2 ]; then
  out=$2
  rm -rf "$out"
  mkdir -p "$out"
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
out=$(realpath "$out")
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# Lobby gear at (981, 1687); the music switch at (800, 1200); the close button at (930, 1410).
cat >"$out/first.script" <<'SCRIPT'
6 tap 981 1687
7 tap 800 1200
8 screenshot settings-1-music-off.png
8.5 tap 930 1410
9.5 quit
SCRIPT
cat >"$out/second.script" <<'SCRIPT'
6 tap 981 1687
7.5 screenshot settings-2-after-restart.png
7.6 quit
SCRIPT

failed=0
for run in first second; do
  (cd "$out" && "$binary" --headless --seed 1 --data-dir "$out/data" --input-script "$out/$run.script") \
    >"$out/$run.stdout" 2>"$out/$run.stderr" || { echo "FAIL: $run run exited with $?" >&2; failed=1; }
done
for shot in settings-1-music-off.png settings-2-after-restart.png; do
  [ -s "$out/$shot" ] || { echo "FAIL: $shot missing" >&2; failed=1; }
done
stored=$(python3 - "$out/data/save.db" <<'PY'
import sqlite3, sys
row = sqlite3.connect(sys.argv[1]).execute("SELECT v FROM kv WHERE k = 'audio_music_mute'").fetchone()
print(row[0] if row else "absent")
PY
)
if [ "$stored" != "1" ]; then
  echo "FAIL: audio_music_mute is $stored after the restart, expected 1" >&2
  failed=1
fi
if [ $failed -ne 0 ]; then
  cat "$out/first.stderr" "$out/second.stderr" >&2
  exit 1
fi
echo "ok: the music switch stayed off across runs"
