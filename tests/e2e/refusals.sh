#!/usr/bin/env bash
# The game refuses bad command lines and bad input scripts before it starts: exit code 2 and a message
# that says what is wrong.
#   refusals.sh FISHING_BINARY
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"
e2e_begin "$1"

# expect_refusal NAME MESSAGE_FRAGMENT ARGS...
expect_refusal() {
  local name=$1 fragment=$2
  shift 2
  "$binary" --headless --data-dir "$work/data" "$@" >"$work/out.txt" 2>&1
  local rc=$?
  if [ $rc -ne 2 ]; then
    echo "FAIL: $name: exit code $rc, expected 2" >&2
    cat "$work/out.txt" >&2
    failed=1
  elif ! grep -qF -- "$fragment" "$work/out.txt"; then
    echo "FAIL: $name: the message does not say '$fragment'" >&2
    cat "$work/out.txt" >&2
    failed=1
  else
    echo "ok: $name"
  fi
}

printf '0.5 tap 10 10\n\n# comment\n1 tapp 10 10\n' >"$work/unknown.script"
printf '2 tap 10 10\n1 quit\n' >"$work/backwards.script"
printf '1 key space sideways\n' >"$work/key.script"
printf '1 tap 10 10\n2 down 1e39 10\n' >"$work/huge.script"
printf '0x10 quit\n' >"$work/hex.script"
printf '1 app asleep\n' >"$work/app.script"

expect_refusal "unknown flag" "--bogus" --bogus
expect_refusal "frames not a number" "--frames" --frames ten
expect_refusal "no frames" "--frames: must be at least 1, not 0" --frames 0
expect_refusal "too many frames" "--frames: 99999999999999999999 is too large" --frames 99999999999999999999
expect_refusal "empty frames" "--frames: the number is empty" --frames ""
expect_refusal "hexadecimal frames" "--frames: '0x10' is not a decimal number" --frames 0x10
expect_refusal "frames with a sign" "--frames: '+5' is not a decimal number" --frames +5
expect_refusal "negative frames" "--frames: must be at least 1, not -3" --frames -3
expect_refusal "negative seed" "--seed: must be at least 0, not -1" --seed -1
expect_refusal "seed too large" "--seed: 18446744073709551616 is too large; at most 18446744073709551615" --seed 18446744073709551616
expect_refusal "hexadecimal seed" "--seed: '0x10' is not a decimal number" --seed 0x10
expect_refusal "empty seed" "--seed: the number is empty" --seed ""
expect_refusal "unknown scene" "no scene 'Lobbby'; the scenes are Loading, Puzzle, DemoAdsCountdown, DemoAds, NativeAdsSample" --scene Lobbby
expect_refusal "size without a height" "expected WIDTHxHEIGHT" --size 540
expect_refusal "size of zero" "expected WIDTHxHEIGHT" --size 0x960
expect_refusal "size too large" "expected WIDTHxHEIGHT" --size 540x99999
expect_refusal "size too wide" "a width from 1 to 4320" --size 16384x1
expect_refusal "size of too many pixels" "at most 33177600 pixels in all" --size 4320x7681
expect_refusal "screenshot without a path" "expected SECONDS:PATH" --screenshot-at 5
expect_refusal "screenshot time not a number" "is not a time in seconds" --screenshot-at soon:x.png
expect_refusal "negative screenshot time" "is not a time in seconds" --screenshot-at -1:x.png
expect_refusal "missing input script" "--input-script" --input-script "$work/none.script"
expect_refusal "unknown event" "input script line 4: unknown event 'tapp'" --input-script "$work/unknown.script"
expect_refusal "time going back" "input script line 2:" --input-script "$work/backwards.script"
expect_refusal "bad key state" "input script line 1:" --input-script "$work/key.script"
expect_refusal "coordinate too large for a float" "input script line 2: coordinates '1e39 10' are not numbers" --input-script "$work/huge.script"
expect_refusal "hexadecimal time" "input script line 1: '0x10' is not a time in seconds" --input-script "$work/hex.script"
expect_refusal "bad app state" "input script line 1: app state must be 'background' or 'foreground'" --input-script "$work/app.script"

if [ -e "$work/data/save.db" ]; then
  echo "FAIL: a refused run still opened the save file" >&2
  failed=1
fi
exit $failed
