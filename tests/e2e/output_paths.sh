#!/usr/bin/env bash
# What the game writes outside its save stays where it belongs:
# - a screenshot never lands in the data directory (not over the save, not through a link to it) and is
#   never written over a file that is not a PNG; a screenshot that cannot be written is an error, not
#   "Screenshot saved";
# - a closed output pipe (`fishing ... 2>&1 | head`) does not kill the game: it plays on, logs to its
#   file, saves at quit and exits 0.
#   output_paths.sh FISHING_BINARY
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"
e2e_begin "$1"

# Screenshots aimed at the save, at the log through a link from outside, and at a device.
data=$work/data
"$binary" --headless --seed 1 --frames 2 --data-dir "$data" >/dev/null 2>&1 || fail "first run"
cp "$data/save.db" "$work/save.before"
ln -s "$data" "$work/link-to-data"
printf '0.05 screenshot %s\n0.05 screenshot %s\n0.1 quit\n' "$data/save.db" "$work/link-to-data/game.log" \
  >"$work/shots.script"
echo "notes, not a picture" >"$work/plain.txt"
(cd "$work" && "$binary" --headless --seed 1 --data-dir "$data" --input-script "$work/shots.script" \
  --screenshot-at 0:/dev/full --screenshot-at "0:$work/plain.txt" --screenshot-at 0:kept.png) \
  >"$work/out.txt" 2>&1
rc=$?
[ $rc -eq 0 ] || fail "the run with refused screenshots exited with $rc"
grep -qF "[error] Screenshot $data/save.db refused: it lies inside the data directory" "$work/out.txt" ||
  fail "a screenshot over the save is not refused"
grep -qF "[error] Screenshot $work/link-to-data/game.log refused: it lies inside the data directory" \
  "$work/out.txt" || fail "a screenshot through a link into the data directory is not refused"
grep -qF "[error] Cannot save /dev/full: it is not a regular file" "$work/out.txt" ||
  fail "a screenshot to /dev/full is not an error"
grep -qF "Screenshot saved to /dev/full" "$work/out.txt" && fail "a screenshot to /dev/full says it was saved"
grep -qF "[error] Cannot save $work/plain.txt: it exists and is not a PNG" "$work/out.txt" ||
  fail "a screenshot over a file that is not a PNG is not refused"
[ "$(cat "$work/plain.txt")" = "notes, not a picture" ] || fail "a file that is not a PNG was replaced"
grep -qF "Screenshot saved to kept.png" "$work/out.txt" || fail "the good screenshot was not saved"
[ -s "$work/kept.png" ] || fail "kept.png is missing"
python3 - "$data/save.db" <<'PY' || fail "the save is not the database it was"
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
assert db.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
assert db.execute("SELECT count(*) FROM kv").fetchone()[0] > 0
PY
head -c 8 "$data/save.db" | grep -q "SQLite" || fail "the save was overwritten"
head -c 4 "$data/game.log" | grep -q "PNG" && fail "the log was overwritten by a PNG"
if grep -qF "Screenshot saved to $data" "$work/out.txt"; then fail "a screenshot was saved in the data directory"; fi
[ $failed -eq 0 ] || cat "$work/out.txt" >&2

# A closed pipe on the game's output: SIGPIPE would end it with 141 before its quit save.
pipe=$work/pipe
"$binary" --headless --seed 1 --frames 400 --data-dir "$pipe" 2>&1 | head -c 100 >/dev/null
rc=${PIPESTATUS[0]}
[ "$rc" -eq 0 ] || fail "with its output pipe closed the game exited with $rc"
tail -n 1 "$pipe/game.log" | grep -qF "[info] Quit" || fail "the log file does not end with the quit"

[ $failed -eq 0 ] && echo "ok: screenshots refused where they do not belong; a closed pipe does not kill the game"
exit $failed
