#!/usr/bin/env bash
# A content database that cannot be loaded stops start-up at that step: a headless run exits with code 1
# and the error names the database's address; nothing after the step runs.
#   startup_failure.sh FISHING_BINARY CONTENT_DIR
set -uo pipefail

binary=$(realpath "$1")
content=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# The game's content, with the fish database pointed at a broken file.
mkdir -p "$work/content"
for entry in "$content"/*; do
  [ "$(basename "$entry")" = addresses.json ] || ln -s "$entry" "$work/content/"
done
printf '{ not json' >"$work/content/broken.json"
python3 - "$content/addresses.json" "$work/content/addresses.json" <<'PY'
import json, sys
addresses = json.load(open(sys.argv[1]))
key = "Assets/Data/Varnook/Fish/Fish Database.asset"
assert key in addresses, key
addresses[key] = "broken.json"
json.dump(addresses, open(sys.argv[2], "w"), indent=2)
PY

FISHING_CONTENT_DIR="$work/content" "$binary" --headless --data-dir "$work/data" --frames 1200 \
  >"$work/out.txt" 2>&1
rc=$?
failed=0
fail() {
  echo "FAIL: $1" >&2
  failed=1
}
[ $rc -eq 1 ] || fail "exit code $rc, expected 1"
grep -q 'Start-up stopped: the content database "Assets/Data/Varnook/Fish/Fish Database.asset" cannot be loaded' \
  "$work/out.txt" || fail "the message does not name the fish database"
grep -q 'Cannot load the database "Assets/Data/Varnook/Fish/Fish Database.asset"' "$work/out.txt" ||
  fail "the load error is not logged"
grep -q 'All services registered' "$work/out.txt" && fail "start-up went on after the failed step"
grep -q 'Lobby' "$work/out.txt" && fail "the lobby was loaded"
if [ $failed -ne 0 ]; then
  cat "$work/out.txt" >&2
else
  echo "ok: start-up stops at the broken fish database"
fi
exit $failed
