"""The two commands and the environment scripts, run as a user and a contributor run them:
what ./run passes on, what ./test's selections pick (through its list mode, running nothing),
that a selection of nothing is red, that each run keeps its own logs, and that the stop step
ends everything it recorded when its output goes nowhere."""

import os
import re
import shlex
import subprocess
import tempfile
import unittest
from pathlib import Path

from harness import ROOT

SUITES = ("native", "sanitized", "windows", "e2e")
RUN = ROOT / "run"
TEST = ROOT / "test"


def command(*args, cwd=ROOT, env=None, timeout=600):
    """Runs a command to its end; returns (exit status, its output and errors as one text)."""
    done = subprocess.run([str(a) for a in args], cwd=str(cwd), env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=timeout)
    return done.returncode, done.stdout.decode(errors="replace")


def readme_selections():
    """The (suite, filter) of each `./test SUITE FILTER` example of the README."""
    text = (ROOT / "README.md").read_text()
    block = text.split("## Running one suite or one test", 1)[1].split("```sh", 1)[1].split("```", 1)[0]
    found = []
    for line in block.splitlines():
        words = shlex.split(line.split(" #", 1)[0])
        if words[:1] == ["./test"] and len(words) == 3 and words[1] in SUITES and words[2] not in SUITES:
            found.append((words[1], words[2]))
    return found


class RunArguments(unittest.TestCase):
    """./run --dry-run prints what would go to Kestrune.exe, without building or starting it."""

    def test_paths_from_the_callers_folder_go_whole_and_anything_else_unchanged(self):
        with tempfile.TemporaryDirectory(prefix="kestrune-run-") as top:
            music = Path(top, "music")
            (music / "names").mkdir(parents=True)
            (music / "names" / "song one.mp3").write_bytes(b"")
            (music / "list.plsg").write_bytes(b"")
            cases = [
                ("names/song one.mp3", str(music / "names" / "song one.mp3")),
                ("names", str(music / "names")),
                ("./list.plsg", str(music / "list.plsg")),
                ("../music/names/../list.plsg", str(music / "list.plsg")),
                (".", str(music)),
                ("/ih", "/ih"),
                ("C:\\Music\\song.mp3", "C:\\Music\\song.mp3"),
                ("names\\song one.mp3", "names\\song one.mp3"),
                ("missing.mp3", "missing.mp3"),
                (str(music / "list.plsg"), str(music / "list.plsg")),
            ]
            status, out = command(RUN, "--dry-run", *[given for given, _ in cases], cwd=music)
            self.assertEqual(status, 0, out)
            self.assertEqual(out.splitlines(), [passed for _, passed in cases])
            # After "--" too: those are the program's arguments as well.
            status, out = command(RUN, "--dry-run", "--", "--for", "names", cwd=music)
            self.assertEqual(out.splitlines(), ["--for", str(music / "names")])


class Selections(unittest.TestCase):
    """./test --list SUITE FILTER prints what the selection picks and runs none of it."""

    def list(self, suite, pattern):
        return command(TEST, "--list", suite, pattern)

    def test_each_example_of_the_readme_selects_tests(self):
        examples = readme_selections()
        self.assertEqual({suite for suite, _ in examples}, {"native", "sanitized", "windows", "e2e"}, examples)
        for suite, pattern in examples:
            with self.subTest(suite=suite, pattern=pattern):
                status, out = self.list(suite, pattern)
                self.assertEqual(status, 0, out)
                lines = out.splitlines()
                count = re.fullmatch(r"(\d+) tests in the %s suite match '(.*)'" % suite, lines[-1])
                self.assertTrue(count, lines[-1])
                names = [line for line in lines[:-1] if not line.startswith("test: ")]
                self.assertEqual(int(count.group(1)), len(names))
                self.assertGreater(len(names), 0)
                for name in names:
                    if suite in ("native", "sanitized"):
                        self.assertRegex(name, pattern)
                    elif suite == "e2e":
                        self.assertIn(pattern, name)
                    else:
                        self.assertTrue(name.startswith(pattern.rstrip("*")), name)

    def test_a_filter_that_selects_nothing_is_said_and_fails(self):
        for suite in ("native", "windows", "e2e"):
            with self.subTest(suite=suite):
                status, out = self.list(suite, "NoSuchTestAnywhere")
                self.assertEqual(status, 1, out)
                self.assertEqual(out.splitlines()[-1], "test: no test matched 'NoSuchTestAnywhere' in the %s suite" % suite)

    def test_e2e_patterns_are_substrings_of_the_id_and_globs_anchor_them(self):
        status, out = self.list("e2e", "test_paths_from_the_callers")
        self.assertEqual(out.splitlines()[:-1],
                         ["test_commands.RunArguments.test_paths_from_the_callers_folder_go_whole_and_anything_else_unchanged"])
        status, out = self.list("e2e", "*.test_paths_from_the_callers")
        self.assertEqual((status, out.splitlines()[-1]),
                         (1, "test: no test matched '*.test_paths_from_the_callers' in the e2e suite"))

    def test_a_filtered_windows_run_counts_the_cases_its_programs_ran(self):
        # Programs the filter leaves without cases count none: the count is the listing's.
        for pattern in ("ListBoxTest.*", "NoSuchTestAnywhere"):
            with self.subTest(pattern=pattern):
                status, listed = self.list("windows", pattern)
                expected = int(listed.splitlines()[-1].split()[0]) if status == 0 else 0
                with tempfile.TemporaryDirectory(prefix="kestrune-ctest-") as top:
                    log = Path(top, "windows.log")
                    env = dict(os.environ, GTEST_FILTER=pattern)
                    with open(log, "wb") as out:
                        subprocess.run(["ctest", "--test-dir", str(ROOT / "build" / "windows"), "-V"], env=env,
                                       stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL, timeout=600)
                    status, counts = command(ROOT / "tests" / "env" / "ctest-cases", log)
                self.assertEqual(counts.splitlines()[-1], "%d 0" % expected)


class TestRuns(unittest.TestCase):
    """Whole ./test runs of one native suite, each with its logs in a scratch folder."""

    def setUp(self):
        self.logs = Path(tempfile.mkdtemp(prefix="kestrune-test-logs-"))
        self.addCleanup(subprocess.run, ["rm", "-rf", str(self.logs)])
        self.env = dict(os.environ, KESTRUNE_TEST_LOGS=str(self.logs))

    def run_test(self, *args):
        return command(TEST, "--no-install", *args, env=self.env)

    def test_an_empty_selection_is_red_and_says_so(self):
        status, out = self.run_test("native", r"TDataTest\.")
        self.assertEqual(status, 1, out)
        self.assertIn("test: no test matched 'TDataTest\\.' in the native suite", out.splitlines())
        self.assertEqual(out.splitlines()[-1], "0 passed, 1 failed")

    def test_an_e2e_selection_of_nothing_fails_before_any_environment_starts(self):
        status, out = self.run_test("e2e", "no_such_test_anywhere")
        self.assertEqual(status, 1, out)
        self.assertIn("test: no test matched 'no_such_test_anywhere' in the e2e suite", out.splitlines())
        self.assertNotIn("== environment", out)
        self.assertIn("e2e          0 passed, 1 failed  (0 s)  no test matched 'no_such_test_anywhere'", out)
        self.assertRegex(out.splitlines()[-1], r"^\d+ passed, 1 failed$")

    def test_each_run_keeps_its_logs_in_a_folder_of_its_own_the_last_five_kept(self):
        folders = []
        for _ in range(6):
            status, out = self.run_test("native", r"^TDataChain\.")
            self.assertEqual(status, 0, out)
            folders.append(os.readlink(self.logs / "last"))
        self.assertEqual(len(set(folders)), 6, folders)
        kept = sorted(p.name for p in self.logs.iterdir() if p.name != "last")
        self.assertEqual(kept, folders[1:])
        self.assertIn("TDataChain.", (self.logs / folders[-1] / "native.log").read_text())


def alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as stat:
            return stat.read().rsplit(") ", 1)[1][0] != "Z"
    except OSError:
        return False


class StopStep(unittest.TestCase):
    def test_a_dead_reader_of_its_output_does_not_keep_it_from_ending_everything(self):
        folder = Path(tempfile.mkdtemp(prefix="kestrune-env-"))
        self.addCleanup(subprocess.run, ["rm", "-rf", str(folder)])
        start = ROOT / "tests" / "env" / "start"
        stop = ROOT / "tests" / "env" / "stop"
        self.addCleanup(subprocess.run, [str(stop), "--dir", str(folder), "--quiet"])
        status, out = command(start, "--dir", folder, "display", "sound", timeout=60)
        self.assertEqual(status, 0, out)
        recorded = [int(p.read_text().split()[0]) for p in (folder / "pids").iterdir()]
        self.assertTrue(recorded and all(alive(pid) for pid in recorded), recorded)
        # The reader ended first, as one ends on the Ctrl-C that ends the run.
        reader, writer = os.pipe()
        os.close(reader)
        try:
            done = subprocess.run([str(stop), "--dir", str(folder)], stdout=writer, stderr=writer,
                                  stdin=subprocess.DEVNULL, timeout=60)
        finally:
            os.close(writer)
        self.assertEqual(done.returncode, 0)
        self.assertEqual([pid for pid in recorded if alive(pid)], [])
        self.assertEqual(list((folder / "pids").iterdir()), [])


if __name__ == "__main__":
    unittest.main()
