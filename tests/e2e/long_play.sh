#!/usr/bin/env bash
# A long play over one data directory, headless with a fixed seed: the phases in long_play/*.input run in
# name order, each a game run of its own on the save the one before left. A seeded save stands in for the
# grinding between them. Besides the lines run_script.sh knows (# expect-log:), a phase may hold:
#   # seed: KEY=VALUE          stored before the run: an integer, or text after a colon (KEY=:text)
#   # expect-store: KEY=VALUE  the save holds VALUE under KEY after the run
# Each run must exit 0, write every screenshot it names, log no error (but the daily popup's refresh line)
# and say every expected line.
#   long_play.sh FISHING_BINARY [OUT_DIR]
set -uo pipefail

binary=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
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
data=$out/data
mkdir -p "$data"

store() {  # store.py MODE DB [ARGS…]: "seed" stores KEY=VALUE pairs, "check" compares them
  python3 - "$@" <<'PY'
import sqlite3, sys
mode, path, pairs = sys.argv[1], sys.argv[2], sys.argv[3:]
db = sqlite3.connect(path)
db.execute("CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID")
failed = 0
for pair in pairs:
    key, value = pair.split("=", 1)
    value = value[1:] if value.startswith(":") else int(value)
    if mode == "seed":
        db.execute("INSERT INTO kv(k, v) VALUES(?, ?) ON CONFLICT(k) DO UPDATE SET v = excluded.v", (key, value))
        continue
    row = db.execute("SELECT v FROM kv WHERE k = ?", (key,)).fetchone()
    if row is None or row[0] != value:
        print(f"FAIL: the save holds {row[0] if row else 'nothing'!r} under {key}, not {value!r}", file=sys.stderr)
        failed = 1
    else:
        print(f"ok: the save holds {value!r} under {key}")
db.commit()
sys.exit(failed)
PY
}

failed=0
for phase in "$here"/long_play/*.input; do
  name=$(basename "$phase" .input)
  echo "--- $name"
  mapfile -t seeds < <(sed -n 's/^# seed: *//p' "$phase")
  if [ ${#seeds[@]} -gt 0 ]; then store seed "$data/save.db" "${seeds[@]}" || failed=1; fi
  log=$out/$name.log
  (cd "$out" && "$binary" --headless --size 270x480 --seed 1 --data-dir "$data" --input-script "$phase") >"$out/$name.out" 2>"$log"
  rc=$?
  phase_failed=0
  if [ $rc -ne 0 ]; then
    echo "FAIL: $name: fishing exited with $rc" >&2
    phase_failed=1
  fi
  mapfile -t shots < <(sed 's/#.*//' "$phase" | awk '$2 == "screenshot" { print $3 }')
  for shot in "${shots[@]}"; do
    if [ ! -s "$out/$shot" ] || [ "$(head -c 8 "$out/$shot" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
      echo "FAIL: $name: screenshot $shot is missing or not a PNG" >&2
      phase_failed=1
    fi
  done
  mapfile -t expected < <(sed -n 's/^# expect-log: *//p' "$phase")
  for text in "${expected[@]}"; do
    if grep -qF -- "$text" "$log"; then
      echo "ok: the log says '$text'"
    else
      echo "FAIL: $name: the log does not say '$text'" >&2
      phase_failed=1
    fi
  done
  errors=$(grep '^\[error\]' "$log" | grep -vx '\[error\] Check Element ->>>>>>>>>>>>>>>>>>>>>>')
  if [ -n "$errors" ]; then
    echo "FAIL: $name: the run logged errors:" >&2
    echo "$errors" >&2
    phase_failed=1
  fi
  mapfile -t stored < <(sed -n 's/^# expect-store: *//p' "$phase")
  if [ ${#stored[@]} -gt 0 ]; then store check "$data/save.db" "${stored[@]}" || phase_failed=1; fi
  if [ $phase_failed -ne 0 ]; then
    echo "--- log of $name ---" >&2
    cat "$log" >&2
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "ok: long play"
exit $failed
