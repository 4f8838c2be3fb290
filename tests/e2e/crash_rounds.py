#!/usr/bin/env python3
"""Kills the real game with SIGKILL at random moments of play, a few rounds on one data directory.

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
import time

# Into map 0, walk onto the pier, cast, and hold the reel until the fish is in; then close the catch popup
# and cast again.
PLAY_SCRIPT = """\
6.5 tap 540 840
8.5 tap 540 1430
16.5 down 300 420
16.6 move 160 440
17.8 up 160 440
19 tap 860 400
24 down 860 400
28 up 860 400
29 tap 930 1270
30 tap 860 400
35 down 860 400
42 up 860 400
70 quit
"""
CAST_AT_S = 19.0  # script time of the first cast
PLAY_ENDS_S = 42.0  # script time of the last reel-in

# Values that only grow while playing.
PROGRESS_KEYS = ["TOTAL_FISH_BITE", "LEADERBOARD_TOTAL_POUNDS", "user_xp", "user_level", "KEY_COIN"]
ROUND_LIMIT_S = 25.0  # a round that has not cast by then is killed anyway (a slow build)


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


def wait_for(log_path, text, process, deadline):
    while time.monotonic() < deadline and process.poll() is None:
        try:
            with open(log_path, encoding="utf-8", errors="replace") as log:
                if text in log.read():
                    return True
        except FileNotFoundError:
            pass
        time.sleep(0.05)
    return False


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
        for n in range(1, rounds + 1):
            if os.path.exists(log_path):
                os.remove(log_path)
            game = subprocess.Popen([binary, "--headless", "--seed", str(n), "--data-dir", data,
                                     "--input-script", script],
                                    cwd=work, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            start = time.monotonic()
            if n == 1:
                # During start-up: the first writes of a fresh save.
                delay, moment = rng.uniform(0.2, 2.0), "start-up"
                time.sleep(delay)
            else:
                # Mid-play: from the cast through the fight, the catch and its writes.
                cast = wait_for(log_path, "] Fishing", game, start + ROUND_LIMIT_S)
                # Headless runs go as fast as the machine allows: the wall time the script took to reach
                # the cast gives its pace, so the kill falls anywhere in the rest of the play.
                pace = (time.monotonic() - start) / CAST_AT_S
                delay = rng.uniform(0.0, (PLAY_ENDS_S - CAST_AT_S) * pace)
                moment = "after the cast" if cast else "before any cast"
                time.sleep(max(0.0, min(delay, start + ROUND_LIMIT_S - time.monotonic())))
            if game.poll() is not None:
                failures.append(f"round {n}: the game ended by itself (exit {game.returncode}) before the kill")
                continue
            game.send_signal(signal.SIGKILL)
            game.wait()
            if n > 1 and cast:
                killed_after_cast += 1
            print(f"round {n}: killed {delay:.2f} s {moment}, {time.monotonic() - start:.1f} s in")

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
                                  timeout=60)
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
                if number(after.get(key)) < best.get(key, 0):
                    failures.append(f"round {n}: {key!r} went back from {best[key]} to {after.get(key)!r}")
                best[key] = max(best.get(key, 0), number(after.get(key)))
            print(f"round {n}: intact; catches {committed.get('TOTAL_FISH_BITE', 0)}, "
                  f"inventory {committed.get('KEY_FISH_INVENTORY', '-')}")
        # The play must reach the pier and cast, or the rounds only ever kill the walk there.
        if rounds > 1 and killed_after_cast == 0:
            failures.append("rounds: no round was killed after the cast (the log never said Fishing)")
    for failure in failures:
        print("FAIL: " + failure, file=sys.stderr)
    print(f"{rounds - len({f.split(':')[0] for f in failures})} passed, "
          f"{len({f.split(':')[0] for f in failures})} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
