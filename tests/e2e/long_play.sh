#!/usr/bin/env bash
# A long play over one data directory, headless at 270x480 with a fixed seed: the phases in
# long_play/*.input run in name order, each a game run of its own on the save the one before left, checked
# as lib.sh's e2e_play checks a run. A phase's "# save:" lines stand in for the grinding between phases;
# its "# expect-save:" lines are the progress it must leave in the save.
#   long_play.sh FISHING_BINARY [OUT_DIR]
set -uo pipefail
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/e2e/lib.sh
source "$here/lib.sh"

e2e_begin "$@"
for phase in "$here"/long_play/*.input; do
  name=$(basename "$phase" .input)
  echo "--- $name"
  e2e_play "$phase" "$work/data" "$work/$name.out" "$work/$name.log" --size 270x480
done
[ $failed -eq 0 ] && echo "ok: long play"
exit $failed
