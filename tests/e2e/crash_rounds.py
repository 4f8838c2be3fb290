"""Kills the real game with SIGKILL at chosen moments of play, a few rounds on one data directory.

Round 1 kills during start-up, at a random one of its first log lines; even rounds kill inside the
checkpoint thread's work, odd rounds from the cast through the fight, the catch and its writes. Every
moment is found from the game's own log lines on its stderr (the game runs with
FISHING_TRACE_CHECKPOINTS=1, which logs "SqliteStore: checkpoint of PATH starts" and "... done" around
each checkpoint), never from a fixed wall-clock limit, so a slow build (or a sanitizer build) reaches
the same moments, only later.

After each kill: the save passes PRAGMA integrity_check, and a clean boot of the game on it logs no
error and leaves every value the killed run had committed in place. Progress (catches, weight, coins,
experience) never goes back from one round to the next.

    crash_rounds.py FISHING_BINARY [ROUNDS] [SEED]
"""
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

# Into map 0, walk onto the pier, cast, and hold the reel until the fish is in; then close the catch popup
# and cast again.
PLAY_SCRIPT = """\
6.5 tap 540 840
8.5 tap 540 1430
16.5 down 300 420
16.6 move 160 420
17.8 up 160 420
19 tap 860 400
24 down 860 400
28 up 860 400
29 tap 930 1672
30 tap 860 400
35 down 860 400
42 up 860 400
70 quit
"""
CAST_AT_S = 19.0  # script time of the first cast
PLAY_ENDS_S = 42.0  # script time of the last reel-in

# Values that only grow while playing.
PROGRESS_KEYS = ["TOTAL_FISH_BITE", "LEADERBOARD_TOTAL_POUNDS", "user_xp", "user_level", "KEY_COIN"]
HANG_GUARD_S = 600.0  # a game that logs nothing new for this long is stuck (not a timing assumption)
CHECKPOINT_STARTS = "SqliteStore: checkpoint of"
QUIT_LINE = "Input script: quit"


class Game:
    """The game under test, its stderr read line by line, each line with the time it arrived."""

    def __init__(self, argv, cwd, env):
        self.process = subprocess.Popen(argv, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.PIPE)
        self.start = time.monotonic()
        self.lines = []
        self.ended = False
        self.changed = threading.Condition()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for raw in self.process.stderr:
            with self.changed:
                self.lines.append((time.monotonic(), raw.decode("utf-8", "replace").rstrip("\n")))
                self.changed.notify_all()
        with self.changed:
            self.ended = True
            self.changed.notify_all()

    def wait_for(self, found, after=0, until=None):
        """The index of the first line from `after` on for which found(text) holds; None when the game
        ends first, or when the monotonic time `until` passes."""
        with self.changed:
            seen, quiet_since = after, time.monotonic()
            while True:
                for index in range(seen, len(self.lines)):
                    if found(self.lines[index][1]):
                        return index
                if len(self.lines) > seen:
                    quiet_since = time.monotonic()
                seen = len(self.lines)
                if self.ended:
                    return None
                now = time.monotonic()
                if until is not None and now >= until:
                    return None
                if now - quiet_since > HANG_GUARD_S:
                    raise RuntimeError(f"the game logged nothing for {HANG_GUARD_S:.0f} s")
                self.changed.wait(0.5 if until is None else max(0.0, min(0.5, until - now)))

    def kill(self):
        alive = self.process.poll() is None
        if alive:
            self.process.send_signal(signal.SIGKILL)
        self.process.wait()
        self.reader.join()
        return alive


def checkpoint_durations(lines):
    """Seconds from each "checkpoint ... starts" line to its "done" line, as they arrived."""
    durations, started = [], None
    for at, text in lines:
        if CHECKPOINT_STARTS in text and text.endswith(" starts"):
            started = at
        elif CHECKPOINT_STARTS in text and text.endswith(" done") and started is not None:
            durations.append(at - started)
            started = None
    return durations


def rows(path):
    """Every key and value of the save; fails when the file is not intact."""
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        check = db.execute("PRAGMA integrity_check").fetchall()
        if check != [("ok",)]:
            raise AssertionError(f"integrity_check: {check}")
        return dict(db.execute("SELECT k, v FROM kv"))
    finally:
        db.close()


def number(value):
    if value is None:
        return 0
    try:
        return float(value)
    except (TypeError, ValueError):
        return 0


def main():
    binary = os.path.realpath(sys.argv[1])
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 4
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else int(time.time())
    rng = random.Random(seed)
    print(f"seed {seed}, {rounds} rounds")
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    failures = []
    with tempfile.TemporaryDirectory(prefix="fishing-crash-") as work:
        data = os.path.join(work, "data")
        script = os.path.join(work, "play.script")
        with open(script, "w", encoding="utf-8") as f:
            f.write(PLAY_SCRIPT)
        save = os.path.join(data, "save.db")
        log_path = os.path.join(data, "game.log")
        best = {}
        killed_after_cast = 0
        killed_in_checkpoint = 0
        durations = []  # of the checkpoints seen whole, in seconds
        for n in range(1, rounds + 1):
            if os.path.exists(log_path):
                os.remove(log_path)
            game = Game([binary, "--headless", "--seed", str(n), "--data-dir", data, "--input-script", script],
                        work, dict(env, FISHING_TRACE_CHECKPOINTS="1"))
            starts = lambda text: CHECKPOINT_STARTS in text and text.endswith(" starts")
            if n == 1:
                # During start-up, the first writes of a fresh save: right after one of its first lines.
                target = rng.randint(1, 8)
                moment = f"after start-up line {target}"
                if game.wait_for(lambda text: True, after=target - 1) is not None:
                    time.sleep(rng.uniform(0.0, 0.02))
            elif n % 2 == 0:
                # Inside the checkpoint thread's work: after the cast, a checkpoint follows each catch. From
                # the moment the first one logs its start, the kill falls within half the time that the
                # checkpoints of the earlier rounds took (the time a line takes to arrive adds to it).
                index = game.wait_for(lambda text: text.endswith("] Fishing") or QUIT_LINE in text)
                if index is not None and QUIT_LINE not in game.lines[index][1]:
                    index = game.wait_for(lambda text: starts(text) or QUIT_LINE in text, after=index + 1)
                if index is not None and QUIT_LINE not in game.lines[index][1]:
                    span = 0.5 * sorted(durations)[len(durations) // 2] if durations else 0.001
                    time.sleep(max(0.0, game.lines[index][0] + rng.uniform(0.0, span) - time.monotonic()))
                    moment = "in the first checkpoint after the cast"
                else:
                    moment = "at quit (no checkpoint after the cast)"
            else:
                # Mid-play: from the cast through the fight, the catch and its writes. Headless runs go
                # as fast as the machine allows: the time the script took to reach the cast gives its
                # pace, so the kill falls anywhere in the rest of the play (at the latest at its quit).
                index = game.wait_for(lambda text: text.endswith("] Fishing"))
                moment = "before any cast"
                if index is not None:
                    pace = (game.lines[index][0] - game.start) / CAST_AT_S
                    delay = rng.uniform(0.0, (PLAY_ENDS_S - CAST_AT_S) * pace)
                    moment = f"{delay:.2f} s after the cast"
                    game.wait_for(lambda text: QUIT_LINE in text, after=index, until=time.monotonic() + delay)
            killed = game.kill()
            if not killed:
                # A kill timed at the script's quit can come after the game has ended on its own.
                if not any(QUIT_LINE in text for _, text in game.lines) or game.process.returncode != 0:
                    failures.append(f"round {n}: the game ended by itself (exit {game.process.returncode}) "
                                    f"before the kill")
                    continue
                moment += ", after the game had quit"
            # Every line read was written before the kill.
            if n > 1 and any(text.endswith("] Fishing") for _, text in game.lines):
                killed_after_cast += 1
            durations += checkpoint_durations(game.lines)
            if moment.startswith("in the first checkpoint"):
                last = max(i for i, (_, text) in enumerate(game.lines) if starts(text))
                if any(CHECKPOINT_STARTS in text and text.endswith(" done") for _, text in game.lines[last:]):
                    moment += ", after its work"
                else:
                    moment += ", during its work"
                    killed_in_checkpoint += 1
            print(f"round {n}: killed {moment}, {time.monotonic() - game.start:.1f} s in")

            try:
                # A kill before the save was created leaves nothing committed.
                committed = rows(save) if os.path.exists(save) else {}
            except (AssertionError, sqlite3.Error) as error:
                failures.append(f"round {n}: the save after the kill: {error}")
                break

            # A clean boot on what the kill left: no error, nothing committed lost.
            if os.path.exists(log_path):
                os.remove(log_path)
            boot = subprocess.run([binary, "--headless", "--seed", "7", "--frames", "30", "--data-dir", data],
                                  cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                  timeout=HANG_GUARD_S)
            with open(log_path, encoding="utf-8", errors="replace") as log:
                errors = [line.rstrip() for line in log if line.startswith("[error]")]
            if boot.returncode != 0:
                failures.append(f"round {n}: the boot after the kill exited with {boot.returncode}")
            if errors:
                failures.append(f"round {n}: the boot after the kill logged errors: {errors[:5]}")
            try:
                after = rows(save)
            except (AssertionError, sqlite3.Error) as error:
                failures.append(f"round {n}: the save after the boot: {error}")
                break
            for key, value in committed.items():
                if key not in after:
                    failures.append(f"round {n}: {key!r} = {value!r} was lost by the boot")
                elif key in PROGRESS_KEYS and number(after[key]) < number(value):
                    failures.append(f"round {n}: {key!r} went back from {value!r} to {after[key]!r}")
                elif key.startswith("KEY_FISH_INVENTORY") and after[key] != value:
                    failures.append(f"round {n}: the inventory changed from {value!r} to {after[key]!r}")
            for key in PROGRESS_KEYS:
                # Experience starts again at each new level: it grows with the level before it.
                now = (number(after.get("user_level")), number(after.get(key))) if key == "user_xp" \
                    else number(after.get(key))
                if key in best and now < best[key]:
                    failures.append(f"round {n}: {key!r} went back from {best[key]} to {now}")
                best[key] = max(best.get(key, now), now)
            print(f"round {n}: intact; catches {committed.get('TOTAL_FISH_BITE', 0)}, "
                  f"inventory {committed.get('KEY_FISH_INVENTORY', '-')}")
        # The play must reach the pier and cast, or the rounds only ever kill the walk there.
        if rounds > 1 and killed_after_cast == 0:
            failures.append("rounds: no round was killed after the cast (the log never said Fishing)")
        print(f"kills during the checkpoint thread's work: {killed_in_checkpoint}")
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    print(f"{rounds - len({f.split(':')[0] for f in failures})} passed, "
          f"{len({f.split(':')[0] for f in failures})} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
