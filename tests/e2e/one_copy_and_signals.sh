#!/usr/bin/env bash
# One copy of the game per data directory, and SIGTERM / SIGINT as a clean quit.
# - A second copy on a data directory in use says so, exits 2 and changes no file there.
# - SIGTERM and SIGINT end a running game through its quit path: exit 0, "Quit" logged, the save
#   checkpointed (an empty WAL) and intact.
#   one_copy_and_signals.sh FISHING_BINARY
set -uo pipefail

binary=$(realpath "$1")
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
data=$work/data
failed=0
fail() {
  echo "FAIL: $*" >&2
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
if [ $failed -ne 0 ]; then
  echo "--- log ---" >&2
  cat "$data/game.log" >&2 2>/dev/null
fi
exit $failed
