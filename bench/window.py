#!/usr/bin/env python3
"""Prints what the game costs in a window: the time to its first picture, and memory and pace at the title screen, with
the share of a core that the game's own thread takes, which stays small as long as the frame loop sleeps rather than spins.

    xvfb-run -a -s "-screen 0 1280x720x24" bench/window.py build/quayside
"""
import json
import os
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path


def main_thread_seconds(pid):
    """The processor time so far of the thread that runs the frame loop, or None once it has ended."""
    try:
        fields = Path(f"/proc/{pid}/task/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    except OSError:
        return None
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def run(program, script):
    """Plays a script as a returning player; gives the seconds it took, its resource usage, its figures and the
    processor time of its main thread."""
    with tempfile.TemporaryDirectory() as folder:
        profile = json.dumps({"name": "Kim"})
        Path(folder, "preferences.json").write_text(json.dumps({"FIRST_LAUNCH_KEY": 0, "PlayerProfile0": profile,
                                                               "selectedSlot": 0}))
        Path(folder, "script").write_text(script)
        start = time.monotonic()
        game = subprocess.Popen([program, "--size", "1280x720", "--user-dir", folder, "--script", f"{folder}/script",
                                 "--stats"], stdout=subprocess.PIPE)
        main_thread = [0.0]

        def watch():
            while (seconds := main_thread_seconds(game.pid)) is not None:
                main_thread[0] = seconds
                time.sleep(0.02)

        watcher = threading.Thread(target=watch)
        watcher.start()
        figures = json.loads(game.stdout.readline())
        seconds = time.monotonic() - start
        usage = os.wait4(game.pid, 0)[2]
        watcher.join()
        return seconds, usage, figures, main_thread[0]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    print(f"first picture: {min(run(program, 'wait 0')[0] for _ in range(5)):.2f} s after launch")

    to_title = 'until "Content loaded"\n'
    _, usage_before, before, main_before = run(program, to_title + "wait 2")
    _, usage, after, main_after = run(program, to_title + "wait 12")
    busy = usage.ru_utime + usage.ru_stime - usage_before.ru_utime - usage_before.ru_stime
    print(f"title screen: peak {usage.ru_maxrss / 1024:.0f} MiB, {(after['frames'] - before['frames']) / 10:.0f} frames "
          f"a second, {busy / 10:.2f} cores (a software renderer's included), {(main_after - main_before) / 10:.2f} "
          f"of them the main thread's")


if __name__ == "__main__":
    main()
