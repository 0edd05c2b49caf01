#!/usr/bin/env python3
"""Runs the end-to-end tests (tests/e2e/test_*.py) and prints one line per test and a count.

    tests/e2e/run.py [-k PATTERN]... [-v] [--list]

-k selects tests whose id (test_playlist.DropTest.test_drop_out) contains PATTERN, or matches
it as a glob when it holds a "*" ("*.test_drop_*"), as unittest's -k does: "drop" selects
"drop_out" too. --list prints the selected ids, one a line, and runs none. When the shell has
no private environment (see tests/env/start), the runner starts one in build/env/e2e for the
run and ends it afterwards.

The last line reads "e2e: N passed, M failed, K skipped"; the exit status is 1 if any test
failed or could not run, or if the patterns selected none ("e2e: no test matched ..."), else 0.
"""

import argparse
import os
import subprocess
import sys
import time
import traceback
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]


class LineResult(unittest.TestResult):
    def __init__(self, verbose):
        super().__init__()
        self.verbose = verbose
        self.passed = 0
        self.started = 0.0

    def startTest(self, test):
        super().startTest(test)
        self.started = time.monotonic()

    def _say(self, word, test, detail=""):
        seconds = time.monotonic() - self.started
        print("%-5s %s (%.1f s)%s" % (word, test.id(), seconds, detail), flush=True)

    def addSuccess(self, test):
        super().addSuccess(test)
        self.passed += 1
        self._say("PASS", test)

    def addFailure(self, test, err):
        super().addFailure(test, err)
        self._say("FAIL", test)
        print(self._exc_info_to_string(err, test), flush=True)

    def addError(self, test, err):
        super().addError(test, err)
        self._say("ERROR", test)
        print(self._exc_info_to_string(err, test), flush=True)

    def addSkip(self, test, reason):
        super().addSkip(test, reason)
        self._say("SKIP", test, ": " + reason)

    def addExpectedFailure(self, test, err):
        super().addExpectedFailure(test, err)
        self.passed += 1
        self._say("PASS", test, " (expected failure)")

    def addUnexpectedSuccess(self, test):
        super().addUnexpectedSuccess(test)
        self._say("FAIL", test, " (unexpected success)")

    def addSubTest(self, test, subtest, err):
        super().addSubTest(test, subtest, err)
        if err is not None:
            self._say("FAIL", subtest)
            print(self._exc_info_to_string(err, test), flush=True)

    @property
    def failed(self):
        return len(self.failures) + len(self.errors) + len(self.unexpectedSuccesses)


def start_environment():
    """Starts a private environment when the shell has none; returns its folder or None."""
    if all(os.environ.get(name) for name in ("DISPLAY", "WINEPREFIX", "KESTRUNE_SINK", "XDG_RUNTIME_DIR")):
        return None
    folder = ROOT / "build" / "env" / "e2e"
    # bash reads the exports as bash wrote them; env -0 hands them over unambiguously.
    names = ("KESTRUNE_ENV_DIR", "DISPLAY", "XDG_RUNTIME_DIR", "PULSE_SERVER", "KESTRUNE_SINK", "WINEPREFIX",
             "WINEDEBUG", "WINEDLLOVERRIDES")
    script = 'exports=$("$0" --dir "$1") && eval "$exports" && env -0'
    done = subprocess.run(["bash", "-c", script, str(ROOT / "tests" / "env" / "start"), str(folder)],
                          stdout=subprocess.PIPE, check=True)
    for entry in done.stdout.decode().split("\0"):
        name, _, value = entry.partition("=")
        if name in names:
            os.environ[name] = value
    return folder


def tests_of(suite):
    for item in suite:
        if isinstance(item, unittest.TestSuite):
            yield from tests_of(item)
        else:
            yield item


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("-k", dest="patterns", action="append", default=[], help="select tests")
    parser.add_argument("-v", dest="verbose", action="store_true")
    parser.add_argument("--list", action="store_true", help="print the selected test ids and run none")
    args = parser.parse_args()

    sys.path.insert(0, str(HERE))
    loader = unittest.TestLoader()
    loader.testNamePatterns = [p if "*" in p else "*%s*" % p for p in args.patterns] or None
    suite = loader.discover(str(HERE), pattern="test_*.py", top_level_dir=str(HERE))
    selected = [test.id() for test in tests_of(suite)]
    if not selected:
        print("e2e: no test matched %s" % (" or ".join("-k %r" % p for p in args.patterns) or "(none found)"),
              flush=True)
        return 1
    if args.list:
        print("\n".join(selected))
        return 0

    environment = start_environment()
    result = LineResult(args.verbose)
    try:
        suite.run(result)
    finally:
        if environment:
            subprocess.run([str(ROOT / "tests" / "env" / "stop"), "--dir", str(environment)])
    skipped = len(result.skipped)
    print("e2e: %d passed, %d failed, %d skipped" % (result.passed, result.failed, skipped), flush=True)
    return 1 if result.failed else 0


if __name__ == "__main__":
    sys.exit(main())
