# shellcheck shell=bash
# Shared set-up and checks of the end-to-end shell scripts; sourced, never run.
#
# An input script (or long-play phase) may hold these comment lines, read by e2e_play:
#   # flags: --scene Puzzle --size 540x1170     more command-line flags for the game (one such line)
#   # remote-config: FILE                       the remote values of the run (FISHING_REMOTE_CONFIG), a
#                                               JSON file beside the script
#   # save: KEY VALUE                           the save holds VALUE under KEY before the run
#   # expect-save: KEY VALUE                    the save holds VALUE under KEY after the run
#   # expect-log: TEXT                          the log must hold TEXT
# Any number of save, expect-save and expect-log lines. A VALUE that is a whole number is an integer, one
# in double quotes is the text between them ("240" is text), anything else is text as it stands.

# e2e_begin BINARY [DIR]: sets binary (its real path) and work: DIR, emptied, or a fresh temporary folder
# removed at exit; failed=0; the dummy SDL drivers unless the caller chose others.
e2e_begin() {
  binary=$(realpath "$1")
  if [ $# -ge 2 ]; then
    work=$2
    rm -rf "$work"
    mkdir -p "$work"
  else
    work=$(mktemp -d)
    trap e2e_cleanup EXIT
  fi
  work=$(realpath "$work")
  failed=0
  export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-dummy} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
}

# Removes the temporary folder, read-only parts included.
e2e_cleanup() {
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}

fail() {
  echo "FAIL: $*" >&2
  failed=1
}

# e2e_store seed|check DB: reads "KEY VALUE" lines on stdin; seed stores them in the save DB, check
# compares the save with them (exit 1 on a difference).
e2e_store() {
  local code
  code=$(
    cat <<'PY'
import os, re, sqlite3, sys
mode, path = sys.argv[1], sys.argv[2]

def typed(value):
    if re.fullmatch(r"-?[0-9]+", value):
        return int(value)
    if len(value) >= 2 and value[0] == value[-1] == '"':
        return value[1:-1]
    return value

pairs = [line.rstrip("\n").partition(" ")[::2] for line in sys.stdin]
if mode == "seed":
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v) WITHOUT ROWID")
    for key, value in pairs:
        db.execute("INSERT INTO kv(k, v) VALUES(?, ?) ON CONFLICT(k) DO UPDATE SET v = excluded.v",
                   (key, typed(value)))
    db.commit()
    sys.exit(0)
if not os.path.exists(path):
    print(f"FAIL: there is no save at {path}", file=sys.stderr)
    sys.exit(1)
db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
failed = 0
for key, value in pairs:
    value = typed(value)
    row = db.execute("SELECT v FROM kv WHERE k = ?", (key,)).fetchone()
    if row is None or row[0] != value:
        print(f"FAIL: the save holds {row[0] if row else 'nothing'!r} under {key}, not {value!r}", file=sys.stderr)
        failed = 1
    else:
        print(f"ok: the save holds {value!r} under {key}")
sys.exit(failed)
PY
  )
  python3 -c "$code" "$1" "$2"
}

# e2e_play SCRIPT DATA_DIR STDOUT STDERR [FLAGS...]: plays SCRIPT headless (seed 1) in $work on DATA_DIR,
# after storing its "# save:" lines there, and checks the run: exit code 0, every screenshot it names
# (relative to $work) a non-empty PNG, every "# expect-log:" text in the log, no error logged (but the daily
# popup's refresh line), every fish that bit found the HUD's fish panel, and every "# expect-save:" value in
# the save. Returns 1, after printing the log, when a check fails.
e2e_play() {
  local script=$1 data=$2 stdout=$3 stderr=$4
  shift 4
  local name rc remote errors text shot path was=$failed
  local -a flags pictures expected
  name=$(basename "$script")
  failed=0
  if grep -q '^# save: ' "$script"; then
    mkdir -p "$data"
    sed -n 's/^# save: *//p' "$script" | e2e_store seed "$data/save.db" || fail "$name: the save could not be seeded"
  fi
  remote=$(sed -n 's/^# remote-config: *//p' "$script" | head -n 1)
  read -r -a flags < <(sed -n 's/^# flags: *//p' "$script" | head -n 1)
  (
    if [ -n "$remote" ]; then
      export FISHING_REMOTE_CONFIG
      FISHING_REMOTE_CONFIG=$(realpath "$(dirname "$script")/$remote")
    fi
    cd "$work" && "$binary" --headless --seed 1 --data-dir "$data" "$@" "${flags[@]}" --input-script "$script"
  ) >"$stdout" 2>"$stderr"
  rc=$?
  [ $rc -eq 0 ] || fail "$name: fishing exited with $rc"

  # The second word of a line (comments stripped) is the event; screenshot lines name a path.
  mapfile -t pictures < <(sed 's/#.*//' "$script" | awk '$2 == "screenshot" { print $3 }')
  for shot in "${pictures[@]}"; do
    case "$shot" in
      /*) path=$shot ;;
      *) path=$work/$shot ;;
    esac
    if [ ! -s "$path" ]; then
      fail "$name: screenshot $shot is missing or empty"
    elif [ "$(head -c 8 "$path" | od -An -tx1 | tr -d ' \n')" != "89504e470d0a1a0a" ]; then
      fail "$name: screenshot $shot is not a PNG"
    else
      echo "ok: screenshot $shot ($(stat -c %s "$path") bytes)"
    fi
  done

  mapfile -t expected < <(sed -n 's/^# expect-log: *//p' "$script")
  for text in "${expected[@]}"; do
    if grep -qF -- "$text" "$stderr"; then
      echo "ok: the log says '$text'"
    else
      fail "$name: the log does not say '$text'"
    fi
  done
  # A clean road logs no error. The daily popup logs its refresh line at error level on purpose; it is the one
  # error line a clean road may show.
  errors=$(grep '^\[error\]' "$stderr" | grep -vx '\[error\] Check Element ->>>>>>>>>>>>>>>>>>>>>>')
  [ -z "$errors" ] || fail "$name: the run logged errors:"$'\n'"$errors"
  # A fish that bites in a wired main game finds the HUD's fish panel.
  if grep -q 'no fish panel' "$stderr"; then
    fail "$name: a fish found no fish panel:"$'\n'"$(grep 'no fish panel' "$stderr")"
  fi
  if grep -q '^# expect-save: ' "$script"; then
    sed -n 's/^# expect-save: *//p' "$script" | e2e_store check "$data/save.db" || fail "$name: the save is not as expected"
  fi

  if [ $failed -ne 0 ]; then
    echo "--- log of $name ---" >&2
    cat "$stderr" >&2
    return 1
  fi
  failed=$was
  echo "ok: $name, ${#pictures[@]} screenshot(s)"
}
