#!/usr/bin/env bash
# Settings survive a restart: the first run opens the settings and turns the music off, the second run,
# on the same data directory, opens them again. The switch is stored as "audio_music_mute" = 1 and the
# second run's screenshot shows it off. Each run is checked as lib.sh's e2e_play checks a run.
#   settings_persist.sh FISHING_BINARY [OUT_DIR]
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"
e2e_begin "$@"

# Lobby gear at (981, 1687); the music switch at (800, 1200); the close button at (930, 1410).
cat >"$work/first.script" <<'SCRIPT'
6 tap 981 1687
7 tap 800 1200
8 screenshot settings-1-music-off.png
8.5 tap 930 1410
9.5 quit
SCRIPT
cat >"$work/second.script" <<'SCRIPT'
# expect-save: audio_music_mute 1
6 tap 981 1687
7.5 screenshot settings-2-after-restart.png
7.6 quit
SCRIPT

for run in first second; do
  e2e_play "$work/$run.script" "$work/data" "$work/$run.stdout" "$work/$run.stderr"
done
[ $failed -eq 0 ] && echo "ok: the music switch stayed off across runs"
exit $failed
