#!/usr/bin/env bash
# One copy of the game per data directory, and SIGTERM / SIGINT as a clean quit.
# - A second copy on a data directory in use says so, exits 2 and changes no file there; the same when
#   the lock file was removed while the first copy runs, and for a copy on another data directory whose
#   save.db is a symbolic or a hard link to the one in use.
# - A data directory whose lock file is a folder or a symbolic link is refused with the reason (exit 2),
#   before anything is written there.
# - SIGTERM and SIGINT end a running game through its quit path: exit 0, "Quit" logged, the save
#   checkpointed (an empty WAL) and intact.
#   one_copy_and_signals.sh FISHING_BINARY
set -uo pipefail
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$(realpath "$0")")/lib.sh"
e2e_begin "$1"
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  e2e_cleanup
}
trap cleanup EXIT
data=$work/data
fail() {
  echo "FAIL: $*" >&2
  echo "FAIL: $*" >>"$work/fails.txt"
  failed=1
}

# wait_for_log TEXT: until game.log holds TEXT (at most 90 s: sanitizer builds are slow).
wait_for_log() {
  for _ in $(seq 900); do
    grep -qF -- "$1" "$data/game.log" 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

fingerprint() {
  (cd "$data" && find . -type f -print0 | sort -z | xargs -0 sha256sum; find . -type f -printf '%p %s %T@\n' | sort)
}
# The save's files alone (a refused copy may make a lock file of its own).
save_fingerprint() {
  (cd "$data" && for f in save.db*; do sha256sum "$f"; stat -c '%n %s %Y' "$f"; done)
}

# second_copy_refused WHAT DATA_DIR: a copy started on DATA_DIR exits 2, saying another copy runs, and
# leaves the running copy's save as it is.
second_copy_refused() {
  local what=$1 dir=$2 before after rc was=$failed
  failed=0
  before=$(save_fingerprint)
  "$binary" --headless --seed 2 --frames 30 --data-dir "$dir" >"$work/second.txt" 2>&1
  rc=$?
  after=$(save_fingerprint)
  [ $rc -eq 2 ] || fail "$what: the second copy exited with $rc, expected 2"
  grep -qF "Not starting: another copy of the game is running on the data directory $dir" "$work/second.txt" ||
    { fail "$what: the second copy does not say why it stops"; cat "$work/second.txt" >&2; }
  [ "$before" = "$after" ] || fail "$what: the second copy changed the save"
  [ $failed -eq 0 ] && echo "ok: $what: a second copy is refused"
  [ $was -eq 0 ] || failed=1
}

check_save() {
  python3 - "$data/save.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
check = db.execute("PRAGMA integrity_check").fetchone()[0]
rows = db.execute("SELECT count(*) FROM kv WHERE k = 'FirstDayPlay'").fetchone()[0]
if check != "ok" or rows != 1:
    print(f"integrity_check {check}, FirstDayPlay rows {rows}")
    sys.exit(1)
PY
}

for signal in TERM INT; do
  rm -rf "$data"
  "$binary" --headless --seed 1 --data-dir "$data" >"$work/first.txt" 2>&1 &
  pid=$!
  # The lobby is in once the start-up has registered every service.
  if ! wait_for_log "All services registered"; then
    fail "SIG$signal: the first copy did not reach the lobby"
    cat "$work/first.txt" >&2
    break
  fi

  if [ "$signal" = TERM ]; then
    # Hold the first copy still so that every file it owns stays as it is while the second one tries.
    kill -STOP "$pid"
    before=$(fingerprint)
    "$binary" --headless --seed 2 --frames 30 --data-dir "$data" >"$work/second.txt" 2>&1
    rc=$?
    after=$(fingerprint)
    kill -CONT "$pid"
    [ $rc -eq 2 ] || fail "the second copy exited with $rc, expected 2"
    grep -qF "another copy of the game is running on the data directory $data" "$work/second.txt" ||
      { fail "the second copy does not say why it stops"; cat "$work/second.txt" >&2; }
    [ "$before" = "$after" ] || fail "the second copy changed files in the data directory"
    echo "ok: a second copy on the same data directory is refused and touches nothing"

    mkdir -p "$work/linked" "$work/hardlinked"
    ln -s "$data/save.db" "$work/linked/save.db"
    ln "$data/save.db" "$work/hardlinked/save.db"
    second_copy_refused "save.db linked from another data directory" "$work/linked"
    second_copy_refused "save.db hard-linked from another data directory" "$work/hardlinked"
    rm -f "$data/fishing.lock"
    second_copy_refused "the lock file removed while the first copy runs" "$data"
  fi

  kill -"$signal" "$pid"
  wait "$pid"
  rc=$?
  pid=
  [ $rc -eq 0 ] || fail "SIG$signal: the game exited with $rc, expected 0"
  grep -qF "Quit on signal SIG$signal" "$data/game.log" || fail "SIG$signal: no quit on the signal logged"
  grep -qE '\] Quit$' "$data/game.log" || fail "SIG$signal: the quit path did not finish"
  wal=$(stat -c %s "$data/save.db-wal" 2>/dev/null || echo 0)
  [ "$wal" -eq 0 ] || fail "SIG$signal: the WAL still holds $wal bytes: the save was not checkpointed"
  check_save || fail "SIG$signal: the save is not intact"
  echo "ok: SIG$signal quits cleanly"
done
# A lock file that is a folder or a link: refused, with the reason, before the save is made.
for kind in folder link; do
  bad=$work/bad-$kind
  rm -rf "$bad"
  mkdir -p "$bad"
  if [ $kind = folder ]; then mkdir "$bad/fishing.lock"; else ln -s "$work/elsewhere" "$bad/fishing.lock"; fi
  "$binary" --headless --seed 2 --frames 30 --data-dir "$bad" >"$work/bad.txt" 2>&1
  rc=$?
  [ $rc -eq 2 ] || fail "lock file a $kind: exited with $rc, expected 2"
  grep -qF "Not starting: the data directory $bad cannot be locked: " "$work/bad.txt" ||
    { fail "lock file a $kind: no reason given"; cat "$work/bad.txt" >&2; }
  [ -e "$bad/save.db" ] && fail "lock file a $kind: the save was made anyway"
  [ -e "$work/elsewhere" ] && fail "lock file a $kind: the link was followed"
  grep -qF "FAIL: lock file a $kind" "$work/fails.txt" 2>/dev/null || echo "ok: a lock file that is a $kind is refused with the reason"
done

if [ $failed -ne 0 ]; then
  echo "--- log ---" >&2
  cat "$data/game.log" >&2 2>/dev/null
fi
exit $failed
