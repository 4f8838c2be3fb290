#!/usr/bin/env bash
# Runs the game headless on an input script and checks the run as lib.sh's e2e_play does: exit code 0,
# every screenshot the script names a non-empty PNG, no error logged, every "# expect-log:" text in the log
# and every "# expect-save:" value in the save; the script's "# flags:", "# remote-config:" and "# save:"
# lines steer the run (lib.sh lists them). Relative screenshot paths land in OUT_DIR (default: a fresh
# temporary folder, removed afterwards), which also holds the data directory and the log.
#   run_script.sh FISHING_BINARY SCRIPT [OUT_DIR]
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"

if [ $# -lt 2 ]; then
  echo "usage: $0 FISHING_BINARY SCRIPT [OUT_DIR]" >&2
  exit 2
fi
script=$(realpath "$2")
e2e_begin "$1" "${@:3}"
e2e_play "$script" "$work/data" "$work/stdout.txt" "$work/stderr.txt"
