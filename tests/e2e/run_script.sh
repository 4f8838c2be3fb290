#!/usr/bin/env bash
# Runs the game headless on an input script and checks the run: exit code 0, and every screenshot the
# script names exists as a non-empty PNG, nothing was logged as an error (but the daily popup's refresh
# line) and every fish that bit found the HUD's fish panel. Relative screenshot paths land in OUT_DIR
# (default: a fresh temporary folder, removed afterwards), which also holds the data directory and the log.
# Two kinds of comment line steer the run:
#   # flags: --scene Puzzle --size 540x1170     more command-line flags for the game (one such line)
#   # expect-log: TEXT                          the log must hold TEXT (any number of such lines)
#   # save: KEY VALUE                           the save starts with KEY set to VALUE (a whole number is
#                                               stored as an integer, anything else as text)
#   # remote-config: FILE                       the remote values of the run (FISHING_REMOTE_CONFIG), a
#                                               JSON file beside the script
#   run_script.sh FISHING_BINARY SCRIPT [OUT_DIR]
set -uo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 FISHING_BINARY SCRIPT [OUT_DIR]" >&2
  exit 2
fi
binary=$(realpath "$1")
script=$(realpath "$2")
if [ $# -ge 3 ]; then
  out=$3
  rm -rf "$out"
  mkdir -p "$out"
else
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
out=$(realpath "$out")

# A seeded save stands in for the play that would earn it.
if grep -q '^# save: ' "$script"; then
  mkdir -p "$out/data"
  sed -n 's/^# save: *//p' "$script" | python3 -c '
import re, sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID")
for line in sys.stdin:
    key, _, value = line.rstrip("\n").partition(" ")
    stored = int(value) if re.fullmatch(r"-?[0-9]+", value) else value
    db.execute("INSERT INTO kv(k, v) VALUES(?, ?) ON CONFLICT(k) DO UPDATE SET v = excluded.v", (key, stored))
db.commit()
' "$out/data/save.db" || { echo "FAIL: the save could not be seeded" >&2; exit 1; }
fi

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
remote=$(sed -n 's/^# remote-config: *//p' "$script" | head -n 1)
if [ -n "$remote" ]; then
  export FISHING_REMOTE_CONFIG
  FISHING_REMOTE_CONFIG=$(realpath "$(dirname "$script")/$remote")
fi
flags=()
read -r -a flags < <(sed -n 's/^# flags: *//p' "$script" | head -n 1)
(cd "$out" && "$binary" --headless --seed 1 --data-dir "$out/data" "${flags[@]}" --input-script "$script") \
  >"$out/stdout.txt" 2>"$out/stderr.txt"
rc=$?
failed=0
if [ $rc -ne 0 ]; then
  echo "FAIL: fishing exited with $rc" >&2
  failed=1
fi

# The second word of a line (comments stripped) is the event; screenshot lines name a path.
mapfile -t shots < <(sed 's/#.*//' "$script" | awk '$2 == "screenshot" { print $3 }')
png_signature="89504e470d0a1a0a"
for shot in "${shots[@]}"; do
  case "$shot" in
    /*) path=$shot ;;
    *) path=$out/$shot ;;
  esac
  if [ ! -s "$path" ]; then
    echo "FAIL: screenshot $shot is missing or empty" >&2
    failed=1
  elif [ "$(head -c 8 "$path" | od -An -tx1 | tr -d ' \n')" != "$png_signature" ]; then
    echo "FAIL: screenshot $shot is not a PNG" >&2
    failed=1
  else
    echo "ok: screenshot $shot ($(stat -c %s "$path") bytes)"
  fi
done

mapfile -t expected < <(sed -n 's/^# expect-log: *//p' "$script")
for text in "${expected[@]}"; do
  if grep -qF -- "$text" "$out/stderr.txt"; then
    echo "ok: the log says '$text'"
  else
    echo "FAIL: the log does not say '$text'" >&2
    failed=1
  fi
done

# A clean road logs no error. The daily popup logs its refresh line at error level on purpose; it is the one
# error line a clean road may show.
errors=$(grep '^\[error\]' "$out/stderr.txt" | grep -vx '\[error\] Check Element ->>>>>>>>>>>>>>>>>>>>>>')
if [ -n "$errors" ]; then
  echo "FAIL: the run logged errors:" >&2
  echo "$errors" >&2
  failed=1
fi
# A fish that bites in a wired main game finds the HUD's fish panel.
if grep -q 'no fish panel' "$out/stderr.txt"; then
  echo "FAIL: a fish found no fish panel:" >&2
  grep 'no fish panel' "$out/stderr.txt" >&2
  failed=1
fi
if [ $failed -ne 0 ]; then
  echo "--- log of the run ---" >&2
  cat "$out/stderr.txt" >&2
  exit 1
fi
echo "ok: $(basename "$script"), ${#shots[@]} screenshot(s)"
