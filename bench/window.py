#!/usr/bin/env python3
"""Prints what the game costs in a window: the time to its first picture, and memory and pace at the title screen.

    xvfb-run -a -s "-screen 0 1280x720x24" bench/window.py build/quayside
"""
import json
import os
import subprocess
import sys
import tempfile
import time
from pathlib import Path


def run(program, script):
    """Plays a script as a returning player; gives the seconds it took, its resource usage and its figures."""
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "preferences.json").write_text('{"FIRST_LAUNCH_KEY": 0}')
        Path(folder, "script").write_text(script)
        start = time.monotonic()
        game = subprocess.Popen([program, "--size", "1280x720", "--user-dir", folder, "--script", f"{folder}/script",
                                 "--stats"], stdout=subprocess.PIPE)
        figures = json.loads(game.stdout.readline())
        seconds = time.monotonic() - start
        return seconds, os.wait4(game.pid, 0)[2], figures


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = sys.argv[1]
    print(f"first picture: {min(run(program, 'wait 0')[0] for _ in range(5)):.2f} s after launch")

    to_title = 'until "Content loaded"\n'
    _, usage_before, before = run(program, to_title + "wait 2")
    _, usage, after = run(program, to_title + "wait 12")
    busy = usage.ru_utime + usage.ru_stime - usage_before.ru_utime - usage_before.ru_stime
    print(f"title screen: peak {usage.ru_maxrss / 1024:.0f} MiB, {(after['frames'] - before['frames']) / 10:.0f} frames "
          f"a second, {busy / 10:.2f} cores (a software renderer's included)")


if __name__ == "__main__":
    main()
