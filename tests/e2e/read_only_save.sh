#!/usr/bin/env bash
# A save in a data directory that cannot be written is played as a copy, not as a new player: the run
# shows the save's coins, says on screen and in the log that its progress is not kept, and leaves every
# file of the data directory as it was. Root writes through any file mode, so as root the read-only run
# is made as the user nobody (skipped, exit 77, where that cannot be done).
#   read_only_save.sh FISHING_BINARY
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"
e2e_begin "$1"
chmod 0755 "$work"
data=$work/data
shots=$work/shots
mkdir -p "$shots"
chmod 0777 "$shots"
as_reader=()
if [ "$(id -u)" -eq 0 ]; then
  if ! setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
    echo "skipped: cannot run as another user, so the data directory cannot be made read-only" >&2
    exit 77
  fi
  as_reader=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# run NAME DATA_DIR [PREFIX...]: nine seconds of the lobby, a screenshot at eight.
run() {
  local name=$1 dir=$2
  shift 2
  (cd "$work" && "$@" "$binary" --headless --seed 1 --frames 540 --data-dir "$dir" \
    --screenshot-at "8:$shots/$name.png") >"$work/$name.txt" 2>&1 || fail "the $name run exited with $?"
  [ -s "$shots/$name.png" ] || fail "the $name run took no screenshot"
}
# differs A B X Y W H: whether the two screenshots differ in that rectangle (output pixels).
differs() {
  local count
  count=$(compare -metric AE -crop "$5x$6+$3+$4" "$shots/$1.png" "$shots/$2.png" null: 2>&1)
  [ "${count%% *}" != "0" ]
}

run fresh "$work/fresh"
run first "$data"
echo 'KEY_COIN "777"' | e2e_store seed "$data/save.db"
run writable "$data"
before=$(cd "$data" && sha256sum ./* | sort)
chmod 0555 "$data"
[ ${#as_reader[@]} -eq 0 ] && chmod 0444 "$data"/*
run readonly "$data" "${as_reader[@]}"
after=$(cd "$data" && sha256sum ./* | sort)
chmod 0755 "$data"

[ "$before" = "$after" ] || fail "the read-only run changed files in the data directory"
grep -qF "cannot be written; playing on a copy of its" "$work/readonly.txt" ||
  { fail "the read-only run does not say it plays on a copy"; cat "$work/readonly.txt" >&2; }
# The coin counter, top right: the saved 777 in both runs on the save, not the new player's count.
differs writable readonly 310 10 220 60 && fail "the read-only run does not show the save's coins"
differs fresh readonly 310 10 220 60 || fail "the coin counter does not tell the save from a new player"
# The notice along the bottom edge.
differs writable readonly 0 930 540 30 || fail "the read-only run shows no notice"
[ $failed -eq 0 ] && echo "ok: a read-only save keeps its coins, says so and is left as it was"
exit $failed
