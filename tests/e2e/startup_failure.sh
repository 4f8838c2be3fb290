#!/usr/bin/env bash
# Content that start-up needs and cannot read stops start-up at that step: a headless run exits with code 1
# and the error names the asset's address; nothing after the step runs. A window (SDL's dummy video here)
# keeps showing the error and exits with code 1 when it ends.
#   startup_failure.sh FISHING_BINARY CONTENT_DIR
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"
e2e_begin "$1"
content=$(realpath "$2")

# The game's content in $work/NAME, with the asset at ADDRESS pointed at a broken file.
#   broken_content NAME ADDRESS
broken_content() {
  local dir="$work/$1"
  mkdir -p "$dir"
  for entry in "$content"/*; do
    [ "$(basename "$entry")" = addresses.json ] || ln -s "$entry" "$dir/"
  done
  printf '{ not json' >"$dir/broken.json"
  python3 - "$content/addresses.json" "$dir/addresses.json" "$2" <<'PY'
import json, sys
addresses = json.load(open(sys.argv[1]))
key = sys.argv[3]
assert key in addresses, key
addresses[key] = "broken.json"
json.dump(addresses, open(sys.argv[2], "w"), indent=2)
PY
}

# Runs the game on the content NAME with FLAGS, its output in $work/RUN.txt; checks exit code 1, the
# start-up error MESSAGE and that nothing after the failed step ran.
#   expect_stop NAME RUN MESSAGE FLAGS...
expect_stop() {
  local content=$1 name=$2 message=$3
  shift 3
  local out="$work/$name.txt"
  FISHING_CONTENT_DIR="$work/$content" "$binary" --data-dir "$work/data-$name" "$@" >"$out" 2>&1
  local rc=$?
  local before=$failed
  [ $rc -eq 1 ] || fail "$name: exit code $rc, expected 1"
  grep -qF "ServicesBootstrap: Start-up stopped: $message" "$out" || fail "$name: the start-up error is not logged"
  grep -qF "Quitting: Start-up stopped: $message" "$out" || fail "$name: the run does not end with the error"
  grep -q 'All services registered' "$out" && fail "$name: start-up went on after the failed step"
  grep -q 'Lobby' "$out" && fail "$name: the lobby was loaded"
  if [ $failed -ne $before ]; then cat "$out" >&2; fi
}

fish='Assets/Data/Varnook/Fish/Fish Database.asset'
broken_content fish "$fish"
expect_stop fish fish "the content database \"$fish\" cannot be loaded" --headless --frames 1200
grep -qF "Cannot load the database \"$fish\"" "$work/fish.txt" || fail "fish: the load error is not logged"

# A window whose start-up stopped shows the error until it ends (here after three seconds of frames).
expect_stop fish window "the content database \"$fish\" cannot be loaded" --frames 180

popups='Assets/Data/DataPopup.asset'
broken_content popups "$popups"
expect_stop popups popups "the popup table \"$popups\" cannot be read" --headless --frames 1200
grep -q 'the popup table cannot be read' "$work/popups.txt" || fail "popups: the read error is not logged"

[ $failed -eq 0 ] && echo "ok: start-up stops at the broken fish database and popup table, headless and in a window"
exit $failed
