"""The end-to-end harness: drives Windows programs under Wine as a user would.

It works inside the private environment of tests/env/start (a virtual display, a null sound
sink and a Wine prefix, named by DISPLAY, KESTRUNE_SINK and WINEPREFIX); tests/e2e/run.py
starts one when the shell has none. Python's standard library only.

What it offers:
  - programs: launch an exe under Wine, wait for its window by caption, close it, get its
    exit code (Program, E2ETestCase.launch);
  - windows: the tree of a running window as the inspector reads it from inside Wine
    (top_windows, find_window, wait_window, Window);
  - input as a user gives it, through xdotool on the virtual display (click, press, release,
    drag, key, type_text, pointer_position; Window.client_point turns client pixels into screen pixels and
    Window.line_point finds a list box line);
  - drops of files and folders through X11 drag and drop (drop, drop_on);
  - screenshots of a screen rectangle or a window (screenshot, Image);
  - sound: recording the null sink and its level per half second (Recorder, Recording), read
    while it records too (Recorder.wait_tone, Recorder.wait_silence);
  - the player as a test needs it: E2ETestCase.start_player launches Kestrune.exe, waits for
    its window, drops the tracks asked for and waits for their lines, and returns a Player
    (its list box, display strip, transport strip, buttons, position bar and volume track).

Waiting: a step never sleeps for a guessed time; it waits for something the program shows (a
window, a line count, a sound edge, a file) through wait_until, whose one time-out (TIMEOUT,
30 s, or KESTRUNE_E2E_TIMEOUT) only bounds how long a program that never shows it is waited
for. Input goes to a window once the display shows it: wait_window waits until the X server
has the window's X window mapped (on_display), since Wine may mark a window visible before it
maps it, and the display hands a click to whatever it shows under the pointer.

The inspector's answers are told apart: WindowGone (the window went away), WindowBusy (its
program did not answer within the time-out), and HarnessError for a tool that failed, which is
never asked again.
"""

import array
import json
import math
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import unittest
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
BUILD_NATIVE = Path(os.environ.get("KESTRUNE_BUILD_NATIVE", ROOT / "build" / "native"))
BUILD_WINDOWS = Path(os.environ.get("KESTRUNE_BUILD_WINDOWS", ROOT / "build" / "windows"))
MEDIA = ROOT / "tests" / "media"
ARTIFACTS = Path(os.environ.get("KESTRUNE_E2E_ARTIFACTS", ROOT / "build" / "e2e-artifacts"))

KESTRUNE_EXE = BUILD_WINDOWS / "Kestrune.exe"
INSPECTOR_EXE = BUILD_WINDOWS / "e2e" / "inspector.exe"
PROBE_EXE = BUILD_WINDOWS / "e2e" / "probe_window.exe"
BARE_GAP_EXE = BUILD_WINDOWS / "e2e" / "bare_gap.exe"
XDND_DROP = BUILD_NATIVE / "e2e" / "xdnd_drop"

MAIN_CAPTION = "Kestrune v-0.4.6 (By Tavenor)"

WM_CLOSE = 0x0010


class HarnessError(AssertionError):
    """A step of the harness did not happen as asked (a window never came, a tool failed)."""


class WindowGone(HarnessError):
    """The window asked about does not exist (any more)."""


class WindowBusy(HarnessError):
    """The window's program did not answer the inspector within the time-out."""


class ToolStalled(HarnessError):
    """A tool (the inspector, xdotool, the drop tool) did not end within the time-out."""


# The one time-out of every wait: how long a program that does not show what a step waits for
# is given before the step fails. A generous bound, never a guess of how fast things go: a
# step that sees what it waits for goes on at once.
TIMEOUT = float(os.environ.get("KESTRUNE_E2E_TIMEOUT", "30"))
POLL = 0.1


def wait_until(condition, what, timeout=None, interval=POLL):
    """Asks condition() until it gives a true value and returns that value.

    After `timeout` seconds (TIMEOUT by default) raises HarnessError saying what was waited for;
    `what` is a text or a function giving one (called then, so it can show the last state)."""
    deadline = time.monotonic() + (TIMEOUT if timeout is None else timeout)
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise HarnessError("waited %.0f s for %s" % (TIMEOUT if timeout is None else timeout,
                                                          what() if callable(what) else what))
        time.sleep(interval)


def require_environment():
    """Fails the calling test when the private environment is not set up."""
    missing = [name for name in ("DISPLAY", "WINEPREFIX", "KESTRUNE_SINK", "XDG_RUNTIME_DIR")
               if not os.environ.get(name)]
    if missing:
        raise HarnessError("the e2e environment is not set (missing %s); run through tests/e2e/run.py "
                           "or eval \"$(tests/env/start)\" first" % ", ".join(missing))


def wine_command():
    return [shutil.which("wine") or "wine"]


# What Wine prints when it could not start a program at all: the fixed page of shared user
# data could not be placed, as happens now and then on a loaded machine. The program never
# ran, so starting it again is the same request, not a second chance for it.
WINE_START_FAULT = "failed to map the shared user data"
WINE_STARTS = 3


def wine_could_not_start(returncode, output):
    return returncode != 0 and WINE_START_FAULT in output


def _run_wine(args, timeout=None, check=True, env=None):
    """Runs a Windows program under Wine to its end, started again when Wine could not start it."""
    for start in range(WINE_STARTS):
        done = _run(wine_command() + [str(a) for a in args], timeout=timeout, check=False, env=env)
        if not wine_could_not_start(done.returncode, done.stderr):
            break
    if check and done.returncode != 0:
        raise HarnessError("wine %s exited with %d: %s" % (" ".join(map(str, args)), done.returncode, done.stderr))
    return done


def wine_run(*args, timeout=60, check=True):
    """Runs a command under Wine to its end (wine_run("cmd", "/c", "dir", path)) and returns
    its Completed (returncode, stdout bytes, stderr text)."""
    require_environment()
    return _run_wine(args, timeout=timeout, check=check)


def wine_path(path):
    """The path as a Windows program under Wine sees it (drive Z: is the unix root)."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def unix_path(path):
    """The unix path of a Z: path; other paths are returned unchanged."""
    if re.match(r"^[Zz]:[\\/]", path):
        return "/" + path[3:].replace("\\", "/")
    return path


def _run(command, timeout=None, check=True, env=None):
    """Runs a tool and returns (returncode, stdout bytes, stderr text).

    Output goes through files, not pipes: a Wine program may leave a service process behind
    that inherits its output, and a pipe would then stay open long after the program ended."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        try:
            code = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                  timeout=TIMEOUT if timeout is None else timeout, env=env).returncode
        except subprocess.TimeoutExpired as error:
            raise ToolStalled("did not end within %s s: %s" % (error.timeout, " ".join(map(str, command)))) from error
        out.seek(0)
        err.seek(0)
        result = Completed(code, out.read(), err.read().decode("utf-8", "replace").strip())
    if check and result.returncode != 0:
        raise HarnessError("%s exited with %d: %s" % (" ".join(map(str, command)), result.returncode,
                                                     result.stderr))
    return result


@dataclass(frozen=True)
class Completed:
    returncode: int
    stdout: bytes
    stderr: str


def artifact_dir(name):
    """A fresh folder for the files one test leaves behind (screenshots, recordings, logs)."""
    safe = re.sub(r"[^A-Za-z0-9_.-]+", "_", name)
    folder = ARTIFACTS / safe
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True, exist_ok=True)
    return folder


# ----------------------------------------------------------------------------------------
# Windows, as the inspector reads them


@dataclass(frozen=True)
class Rect:
    left: int
    top: int
    right: int
    bottom: int

    @property
    def width(self):
        return self.right - self.left

    @property
    def height(self):
        return self.bottom - self.top

    @property
    def center(self):
        return (self.left + self.width // 2, self.top + self.height // 2)

    def contains(self, x, y):
        return self.left <= x < self.right and self.top <= y < self.bottom

    @staticmethod
    def of(data):
        return Rect(data["left"], data["top"], data["right"], data["bottom"])


@dataclass(frozen=True)
class ListBox:
    """A list box's lines and selection. current is LB_GETCURSEL (-1 for none)."""
    lines: list
    current: int
    selected: list
    top_index: int
    item_height: int


class Window:
    """One window of the tree: a snapshot, read again by refreshed()."""

    def __init__(self, data):
        self.data = data
        self.hwnd = data["hwnd"]
        self.parent = data["parent"]
        self.pid = data["pid"]
        self.cls = data["class"]
        self.text = data["text"]
        self.visible = data["visible"]
        self.enabled = data["enabled"]
        self.foreground = data.get("foreground", False)
        # The X window that shows a top-level window on the display (0 for none).
        self.xwindow = data.get("xwindow", 0)
        self.rect = Rect.of(data["window"])
        self.client = Rect.of(data["client"])
        self.style = data["style"]
        self.exstyle = data["exstyle"]
        self.style_names = set(data["style_names"])
        self.exstyle_names = set(data["exstyle_names"])
        self.id = data["id"]
        # False when the window's thread did not answer the inspector's questions in time.
        self.answered = data.get("answered", True)
        box = data.get("listbox")
        self._listbox = ListBox(box["lines"], box["current"], box["selected"], box["top_index"],
                                box["item_height"]) if box else None
        self.children = [Window(child) for child in data["children"]]

    @property
    def listbox(self):
        """The list box's state as read, or None for a window that is no list box."""
        if self._listbox is None and not self.answered and self.cls.lower() in ("listbox", "combolbox"):
            raise WindowBusy("%r did not answer when it was read; read it again (refreshed())" % self)
        return self._listbox

    @property
    def caption(self):
        return self.text

    def __repr__(self):
        return "<Window %#x %s %r %s>" % (self.hwnd, self.cls, self.text, self.rect)

    def walk(self):
        """This window and all its descendants, parents before children."""
        yield self
        for child in self.children:
            yield from child.walk()

    def find_all(self, cls=None, text=None):
        return [w for w in self.walk() if w is not self and (cls is None or w.cls.lower() == cls.lower())
                and (text is None or w.text == text)]

    def find(self, cls=None, text=None):
        """The first descendant of that class and/or text, or None."""
        found = self.find_all(cls, text)
        return found[0] if found else None

    def client_point(self, x, y):
        """Screen coordinates of a point given in this window's client pixels."""
        return (self.client.left + x, self.client.top + y)

    def line_point(self, index, x=10):
        """Screen coordinates inside line `index` of this list box, as it is scrolled now."""
        box = self.listbox
        if box is None:
            raise HarnessError("%r is not a list box" % self)
        y = (index - box.top_index) * box.item_height + box.item_height // 2
        if not (0 <= index < len(box.lines)) or not (0 <= y < self.client.height):
            raise HarnessError("line %d of %r is not in view (top line %d, %d lines)" %
                               (index, self, box.top_index, len(box.lines)))
        return self.client_point(x, y)

    def refreshed(self):
        return tree(self.hwnd)

    def close(self):
        close_window(self.hwnd)


INSPECTOR_GONE = 3
INSPECTOR_SILENT = 4


def inspector(*args):
    """Runs the inspector inside Wine and returns its standard output as text.

    Raises WindowGone when the window asked about is gone, WindowBusy when its program did not
    answer within the inspector's reply time-out, and HarnessError for any other failure, with
    what the inspector and Wine said (Wine's error messages are on for it)."""
    require_environment()
    if not INSPECTOR_EXE.exists():
        raise HarnessError("the inspector is not built: %s (build the windows preset)" % INSPECTOR_EXE)
    env = dict(os.environ, WINEDEBUG="-all,err+all")
    done = _run_wine([INSPECTOR_EXE] + list(args), timeout=TIMEOUT, check=False, env=env)
    if done.returncode == 0:
        return done.stdout.decode("utf-8")
    said = done.stderr or "(nothing on stderr)"
    if done.returncode == INSPECTOR_GONE:
        raise WindowGone(said)
    if done.returncode == INSPECTOR_SILENT:
        raise WindowBusy(said)
    raise HarnessError("the inspector failed: inspector %s exited with %d; stderr: %s; stdout: %r" %
                       (" ".join(map(str, args)), done.returncode, said, done.stdout[:300]))


def top_windows():
    """Every top-level window of the prefix, each with its child tree. A window that went away
    while it was read is not among them."""
    return [Window(data) for data in json.loads(inspector("list"))]


def tree(hwnd, timeout=None):
    """The window and its child tree, once its program answers; WindowBusy when it has not
    answered for `timeout` seconds (TIMEOUT by default), WindowGone when it is gone."""
    deadline = time.monotonic() + (TIMEOUT if timeout is None else timeout)
    while True:
        try:
            return Window(json.loads(inspector("tree", hwnd)))
        except WindowBusy:
            if time.monotonic() > deadline:
                raise
        time.sleep(POLL)


def find_window(caption=None, cls=None, visible=True, besides=()):
    """The first top-level window with that caption and/or class (visible only, by default),
    other than the windows (handles) `besides`."""
    for window in top_windows():
        if window.hwnd in besides:
            continue
        if caption is not None and window.text != caption:
            continue
        if cls is not None and window.cls.lower() != cls.lower():
            continue
        if visible and not window.visible:
            continue
        return window
    return None


def on_display(window):
    """Whether the X server shows the top-level window: its X window is mapped and viewable."""
    if not window.xwindow:
        return False
    done = _run(["xwininfo", "-id", str(window.xwindow)], check=False)
    return done.returncode == 0 and b"Map State: IsViewable" in done.stdout


def wait_window(caption=None, cls=None, timeout=None, settle=True, process=None, visible=True, besides=()):
    """Waits for a top-level window (not one of the handles `besides`) and returns it, read again
    once the display shows it (with settle, as by default: then input sent to it reaches it).

    With a process (a Program), fails early when that process ends before its window shows."""
    def shown():
        if process is not None and process.exited():
            raise HarnessError("%s ended with code %s before a window %r showed; its output: %s" %
                               (process.name, process.returncode, caption or cls, process.last_output()))
        return find_window(caption, cls, visible, besides)

    def seen():
        return "a window %r; visible top-level windows: %r" % (
            caption or cls, sorted({w.text for w in top_windows() if w.visible}))

    window = wait_until(shown, seen, timeout)
    if settle:
        wait_until(lambda: on_display(window), "the display to show %r" % window, timeout)
        window = window.refreshed()
    return window


def wait_gone(hwnd, timeout=None):
    """Waits until the top-level window is no longer there."""
    wait_until(lambda: all(w.hwnd != hwnd for w in top_windows()), "window %#x to go" % hwnd, timeout)


def window_text(hwnd):
    """The text a window's own procedure gives for WM_GETTEXT, sent from another process."""
    return json.loads(inspector("gettext", hwnd))


def accessible(hwnd):
    """The window's name and role as a screen reader gets them, through the accessibility
    interface (MSAA: AccessibleObjectFromWindow, Wine's oleacc): {"name": text or None, "role": n}."""
    return json.loads(inspector("accname", hwnd))


def version_resource(path):
    """A program file's version resource as the system reads it: {"file_version": "a.b.c.d",
    "product_version": ..., "file_type": n, "translation": language, "strings": {name: text}}."""
    return json.loads(inspector("version", wine_path(path)))


def close_window(hwnd):
    """Posts WM_CLOSE, as the close box of the caption does."""
    inspector("close", hwnd)


def post_message(hwnd, message, wparam=0, lparam=0):
    inspector("post", hwnd, message, wparam, lparam)


# ----------------------------------------------------------------------------------------
# Programs


def kept_state_folders():
    """Kestrune's own folders in the prefix's application data, one a Wine user."""
    return sorted(Path(os.environ["WINEPREFIX"]).glob("drive_c/users/*/AppData/Roaming/Kestrune"))


def kept_state_file():
    """The state a closed Kestrune left in the prefix (its list, place and volume), or None."""
    for folder in kept_state_folders():
        if (folder / "state.kst").exists():
            return folder / "state.kst"
    return None


def forget_kept_state():
    for folder in kept_state_folders():
        shutil.rmtree(folder, ignore_errors=True)


class Program:
    """A Windows program running under Wine; its output goes to a log in its artifact folder.

    Kestrune keeps its list from one run to the next in the prefix; every launch (of any
    program, so a renamed or older Kestrune.exe too) first forgets what an earlier one kept,
    unless `keep_state` is set."""

    def __init__(self, exe, args=(), cwd=None, log_dir=None, keep_state=False, env=None):
        require_environment()
        exe = Path(exe)
        if not exe.exists():
            raise HarnessError("no such program: %s" % exe)
        if not keep_state:
            forget_kept_state()
        self.name = exe.name
        log_dir = Path(log_dir) if log_dir else Path(tempfile.mkdtemp(prefix="kestrune-e2e-"))
        self.log_path = log_dir / (exe.stem + ".log")
        launches = 1
        while self.log_path.exists():   # a test's later launches keep the earlier ones' logs
            launches += 1
            self.log_path = log_dir / ("%s-%d.log" % (exe.stem, launches))
        self._log = open(self.log_path, "wb")
        self.process = subprocess.Popen(wine_command() + [str(exe)] + [str(a) for a in args],
                                        cwd=str(cwd) if cwd else None, stdin=subprocess.DEVNULL,
                                        env=dict(os.environ, **env) if env else None,
                                        stdout=self._log, stderr=subprocess.STDOUT)

    @property
    def returncode(self):
        return self.process.returncode

    def exited(self):
        return self.process.poll() is not None

    def wait(self, timeout=None):
        """Waits for the program to end and returns its exit code."""
        timeout = TIMEOUT if timeout is None else timeout
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired as error:
            raise HarnessError("%s still running after %.0f s" % (self.name, timeout)) from error

    def kill(self):
        """Ends the program if it still runs (by its own pid)."""
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait(10)
        self._log.close()

    def log(self):
        self._log.flush()
        return self.log_path.read_bytes().decode("utf-8", "replace")

    def last_output(self):
        """The end of what the program printed (Wine's own messages included), for a report."""
        return self.log()[-2000:].strip() or "(none)"


class E2ETestCase(unittest.TestCase):
    """Base of the end-to-end tests: programs launched through it end with the test."""

    def setUp(self):
        require_environment()
        self.artifacts = artifact_dir(self.id())

    def launch(self, exe=KESTRUNE_EXE, *args, cwd=None, keep_state=False, env=None):
        program = Program(exe, args, cwd=cwd, log_dir=self.artifacts, keep_state=keep_state, env=env)
        self.addCleanup(program.kill)
        return program

    def start_player(self, *args, tracks=(), cwd=None, keep_state=False, beside=(), env=None):
        """Starts Kestrune.exe with these arguments, waits for its main window (not one of the
        players `beside`, which run already), drops the tracks (paths, in this order) on the list
        and waits for their lines; returns a Player. With `keep_state` it starts with what the
        last closed one kept, else as at first. `env` adds to the environment it starts in (a
        locale: `{"LC_ALL": "ru_RU.UTF-8"}`)."""
        for start in range(WINE_STARTS):
            program = self.launch(KESTRUNE_EXE, *args, cwd=cwd, keep_state=keep_state, env=env)
            try:
                window = wait_window(MAIN_CAPTION, process=program, besides={other.window.hwnd for other in beside})
                break
            except HarnessError:
                if not (program.exited() and wine_could_not_start(program.returncode, program.log())):
                    raise
                if start == WINE_STARTS - 1:
                    raise
        player = Player(program, window)
        if tracks:
            player.drop(*tracks)
            player.wait_lines(len(tracks))
        return player

    def screenshot(self, target, name="shot"):
        return screenshot(target, self.artifacts / (name + ".png"))

    def recorder(self, name="sound", window=None):
        """A recorder of the sink into the test's artifacts; `window` the length of its level and
        pitch windows (half a second by default)."""
        return Recorder(self.artifacts / (name + ".wav"), window)


# ----------------------------------------------------------------------------------------
# The player


def _only(found, what, where):
    if len(found) != 1:
        raise HarnessError("expected one %s in %r, found %r" % (what, where, found))
    return found[0]


class Player:
    """Kestrune.exe running, with the parts of its main window a test uses:

      window      the main window (as read at start; refreshed() reads it again)
      box         the playlist's list box
      display     the display strip across the top of the client area (time labels, logo)
      transport   the 40-pixel control strip at the bottom (buttons, bar, volume)
      buttons     the transport buttons by name: previous, pause, play, stop, next
      bar         the position bar (234 by 10)
      volume      the volume slider's 100 by 10 track
    """

    BUTTONS = ("previous", "pause", "play", "stop", "next")

    def __init__(self, program, window):
        self.program = program
        self.window = window
        self.box = _only(window.find_all(cls="ListBox"), "list box", window)
        self.display = _only([w for w in window.children if w.rect.top == window.client.top
                              and w.rect.width == window.client.width and w.children], "display strip", window)
        self.transport = _only([w for w in window.children if w.cls == "KestruneChild" and w.rect.height == 40],
                               "40-pixel control strip", window)
        buttons = sorted(self.transport.find_all(cls="Button"), key=lambda w: w.rect.left)
        if len(buttons) != len(self.BUTTONS):
            raise HarnessError("expected %d buttons in %r, found %r" % (len(self.BUTTONS), self.transport, buttons))
        self.buttons = dict(zip(self.BUTTONS, buttons))
        self.bar = _only([w for w in self.transport.children if w.cls == "KestruneChild"
                          and (w.rect.width, w.rect.height) == (234, 10)], "234 by 10 position bar", self.transport)
        self.volume = _only([w for w in window.walk() if (w.client.width, w.client.height) == (100, 10)],
                            "100 by 10 volume track", window)

    @property
    def pid(self):
        return self.window.pid

    def refreshed(self):
        """The main window as it is now."""
        return self.window.refreshed()

    def listbox(self):
        """The list box's state as it is now (lines, current, selected, ...)."""
        return self.box.refreshed().listbox

    def lines(self):
        return self.listbox().lines

    def wait_lines(self, count, timeout=None):
        """Waits until the list holds `count` lines and returns them (TIMEOUT by default: a long
        walk of folders may be given longer)."""
        seen = []

        def holds():
            seen[:] = [self.lines()]
            return len(seen[0]) == count
        wait_until(holds, lambda: "%d lines in the list; it holds %r" % (count, seen[0] if seen else None), timeout)
        return seen[0]

    def wait_current(self, index, timeout=None):
        """Waits until the list's current line is `index` (-1: none)."""
        wait_until(lambda: self.listbox().current == index, lambda: "line %d current; it is %d" % (
            index, self.listbox().current), timeout)

    def drop(self, *paths, at=None):
        """Drops the paths on the list box (at a point of its client area, its centre by default)
        and fails unless the window takes the drop."""
        done = drop_on(self.box, *paths, at=at)
        if done != DROP_ACCEPTED:
            raise HarnessError("the drop on the list was not taken (xdnd_drop said %d)" % done)

    def line_point(self, index, x=10):
        """Screen point inside line `index` of the list as it is scrolled now."""
        return self.box.refreshed().line_point(index, x)

    def play_line(self, index):
        """Double-clicks a line of the list, as a user starts a track."""
        double_click(*self.line_point(index))

    def click_button(self, name):
        click(*self.buttons[name].rect.center)

    def hold_volume(self, recorder, x, pitch):
        """Holds the volume track at `x` from when the playing track's tone of `pitch` has
        sounded for 1.1 s until the recording covers the stretch read below, which ends before
        the track does (a track alone in the list plays again with hardly a gap after its end).
        Returns the median levels, in dBFS, before the press (from 0.2 s into the tone) and while
        held (0.3 to 1.4 s after the press), each of at least five of the recorder's windows."""
        start = recorder.wait_tone(pitch, seconds=1.1)[1]
        pressed = recorder.elapsed()
        press(*self.volume.client_point(x, 5))
        try:
            recorder.wait_elapsed(pressed + 1.5)
        finally:
            release()
        heard = recorder.heard()
        stretches = heard.stretch(start + 0.2, pressed - 0.1), heard.stretch(pressed + 0.3, pressed + 1.4)
        if min(len(levels) for levels in stretches) < 5:
            raise HarnessError("too short a stretch before or after the press at %.1f s: %r" % (pressed, heard))
        return tuple(levels[len(levels) // 2] for levels in stretches)

    def times(self):
        """The display's left and right time texts, as they are now."""
        strip = self.display.refreshed()
        texts = [w.text for w in sorted(strip.children, key=lambda w: w.rect.left) if w.text]
        return texts[0], texts[-1]

    def close(self):
        """Closes the main window as its close box does and returns the program's exit code."""
        self.window.close()
        return self.program.wait()


def seconds(text):
    """The seconds a time text of the display shows ("1 : 5" is 65)."""
    minutes, secs = text.split(" : ")
    return int(minutes) * 60 + int(secs)


# ----------------------------------------------------------------------------------------
# Input through xdotool


def xdotool(*args):
    require_environment()
    _run(["xdotool"] + [str(a) for a in args])


def move(x, y):
    # Not --sync: xdotool then waits forever when the pointer is already there.
    xdotool("mousemove", x, y)
    time.sleep(0.05)


def pointer_position():
    """Where the pointer is on the screen, as (x, y)."""
    require_environment()
    out = _run(["xdotool", "getmouselocation", "--shell"]).stdout.decode()
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"])


def click(x, y, button=1, repeat=1):
    """Moves the pointer to the screen point and clicks (button 1 left, 2 middle, 3 right)."""
    move(x, y)
    xdotool("click", "--repeat", repeat, "--delay", 80, button)


def double_click(x, y, button=1):
    click(x, y, button, repeat=2)


def press(x, y, button=1):
    move(x, y)
    xdotool("mousedown", button)


def release(button=1):
    xdotool("mouseup", button)


def drag(x0, y0, x1, y1, button=1, steps=8, step_delay=0.03):
    """Presses at one point, moves in steps to the other and releases there."""
    press(x0, y0, button)
    for i in range(1, steps + 1):
        time.sleep(step_delay)
        move(x0 + (x1 - x0) * i // steps, y0 + (y1 - y0) * i // steps)
    release(button)


def key(*names):
    """Key strokes to the focused window, in xdotool's names ("Down", "Return", "ctrl+a")."""
    xdotool("key", "--delay", 50, *names)


def type_text(text):
    xdotool("type", "--delay", 30, text)


# ----------------------------------------------------------------------------------------
# Drops through XDND

DROP_ACCEPTED = 0
DROP_REFUSED = 3
DROP_NO_TARGET = 4


def answer_file_dialog(title, path):
    """Types a full path into the open or save dialog with that title and presses Return, as a
    user does (the dialog opens with its file-name field focused and selected)."""
    dialog = wait_window(title)
    type_text(path)
    key("Return")
    wait_gone(dialog.hwnd)


def drop(x, y, *paths):
    """Drops the paths (unix or Z:\\ paths, in this order) at a screen point.

    Returns DROP_ACCEPTED, DROP_REFUSED (the window does not accept files) or DROP_NO_TARGET."""
    require_environment()
    if not XDND_DROP.exists():
        raise HarnessError("the drop tool is not built: %s (build the native preset)" % XDND_DROP)
    done = _run([str(XDND_DROP), str(x), str(y)] + [str(p) for p in paths], check=False)
    if done.returncode not in (DROP_ACCEPTED, DROP_REFUSED, DROP_NO_TARGET):
        raise HarnessError("xdnd_drop failed (%d): %s" % (done.returncode, done.stderr))
    return done.returncode


def drop_on(window, *paths, at=None):
    """Drops on a window, at a point in its client pixels (the client centre by default)."""
    x, y = window.client_point(*at) if at else window.client.center
    return drop(x, y, *paths)


# ----------------------------------------------------------------------------------------
# Screenshots


class Image:
    """An RGB picture read from the screen; pixel(x, y) gives (r, g, b)."""

    def __init__(self, width, height, rgb, path):
        self.width = width
        self.height = height
        self.rgb = rgb
        self.path = path

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError("pixel %d,%d outside %dx%d" % (x, y, self.width, self.height))
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def count(self, colour):
        """How many pixels have exactly this colour."""
        r, g, b = colour
        return sum(1 for i in range(0, len(self.rgb), 3)
                   if self.rgb[i] == r and self.rgb[i + 1] == g and self.rgb[i + 2] == b)


def _parse_ppm(data):
    match = re.match(rb"P6\s+(?:#[^\n]*\n\s*)*(\d+)\s+(\d+)\s+(\d+)\s", data)
    if not match or match.group(3) != b"255":
        raise HarnessError("unexpected picture format from ImageMagick")
    width, height = int(match.group(1)), int(match.group(2))
    return width, height, data[match.end():match.end() + width * height * 3]


def read_picture(path):
    """A picture file (the skin's .bmp files, a screenshot) as rows of (r, g, b), decoded by
    ImageMagick."""
    width, height, rgb = _parse_ppm(_run(["convert", str(path), "-depth", "8", "ppm:-"]).stdout)
    return [[tuple(rgb[3 * (y * width + x):3 * (y * width + x) + 3]) for x in range(width)] for y in range(height)]


def screenshot(target, path):
    """Saves the screen area of a Rect or a Window (its outer rectangle) as PNG and reads it.

    X root coordinates equal Win32 screen coordinates, so the window's rectangle is cropped
    from the root window."""
    require_environment()
    rect = target.rect if isinstance(target, Window) else target
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    geometry = "%dx%d+%d+%d" % (rect.width, rect.height, rect.left, rect.top)
    _run(["import", "-silent", "-window", "root", "-crop", geometry, "+repage", str(path)])
    ppm = _run(["convert", str(path), "-depth", "8", "ppm:-"]).stdout
    width, height, rgb = _parse_ppm(ppm)
    return Image(width, height, rgb, path)


def thumb_left(shot):
    """The x of the position bar's thumb in a screenshot of the bar: its first raised column
    after the left arrow. The right arrow's top-left corner is raised (only the left arrow is
    ever held), so it gives the highlight colour."""
    highlight = shot.pixel(shot.width - 10, 0)
    for x in range(10, shot.width):
        if shot.pixel(x, 5) == highlight:
            return x
    raise HarnessError("no thumb on the bar (see %s)" % shot.path)


# ----------------------------------------------------------------------------------------
# Sound

SILENCE_DB = -120.0
# Below this a stretch of the recording counts as silence.
SOUND_DB = -40.0
# The analysis keeps every fifth sample of the first channel: 8,820 a second from the sink's
# 44,100, plenty for the test tones (330 to 990 Hz).
DECIMATION = 5
# Pitch is read over the stretches of a window that sound, in blocks of 5 ms: a tone that
# starts, ends or drops out inside a window reads its own pitch there, not a part of it.
BLOCK = 0.005


def wav_format(path):
    """(offset of the samples, channels, rate) of a 16-bit WAV file, read from its header. The
    header's lengths are not trusted: a recorder that is still running, or was cut off, leaves
    them 0, so the samples run to the end of the file."""
    with open(path, "rb") as wav:
        head = wav.read(4096)
    if head[:4] != b"RIFF" or head[8:12] != b"WAVE":
        raise HarnessError("%s is not a WAV file" % path)
    at, channels, rate, bits = 12, None, None, None
    while at + 8 <= len(head):
        kind, size = head[at:at + 4], int.from_bytes(head[at + 4:at + 8], "little")
        if kind == b"fmt ":
            channels = int.from_bytes(head[at + 10:at + 12], "little")
            rate = int.from_bytes(head[at + 12:at + 16], "little")
            bits = int.from_bytes(head[at + 22:at + 24], "little")
        elif kind == b"data":
            if bits != 16 or not channels:
                raise HarnessError("%s: %s bits, %s channels; expected 16-bit samples" % (path, bits, channels))
            return at + 8, channels, rate
        at += 8 + size + (size & 1)
    raise HarnessError("%s has no samples yet" % path)


def read_samples(path, offset, channels, start=0):
    """The first channel's samples, every DECIMATION-th, from byte `start` of the samples on, as
    far as whole groups go; returns them and the bytes they took."""
    group = 2 * channels * DECIMATION
    with open(path, "rb") as wav:
        wav.seek(offset + start)
        body = wav.read()
    body = body[:len(body) // group * group]
    samples = array.array("h")
    samples.frombytes(body)
    if sys.byteorder != "little":
        samples.byteswap()
    return samples[::channels * DECIMATION], len(body)


def _analyse(samples, rate, window, last_half=False):
    """(level in dBFS, pitch in Hz) of each whole window of the samples, and with last_half of a
    last window that holds at least half a window's samples."""
    step, block = int(rate * window), max(1, int(rate * BLOCK))
    floor = (10 ** (SOUND_DB / 20) * 32768) ** 2
    end = len(samples) - step // 2 if last_half else len(samples) - step + 1
    out = []
    for start in range(0, max(end, 0), step):
        chunk = samples[start:start + step]
        power = sum(v * v for v in chunk) / len(chunk)
        level = 10 * math.log10(power) - 20 * math.log10(32768) if power > 0 else SILENCE_DB
        # The pitch of a pure tone from its periods: the times between rising zero crossings,
        # placed between samples by straight lines, and the median of them, so that a stretch
        # the sound chain garbled under load does not change it. Only the samples that sound
        # count: those of loud blocks but for digital silence, which a sound server starved of
        # time writes where the stream runs dry (the stream then goes on where it stopped).
        sounding = []
        for b in range(0, len(chunk), block):
            part = chunk[b:b + block]
            if sum(v * v for v in part) / len(part) > floor:
                sounding.extend(v for v in part if v)
        rises = [i - 1 + sounding[i - 1] / (sounding[i - 1] - sounding[i])
                 for i in range(1, len(sounding)) if sounding[i - 1] < 0 < sounding[i]]
        periods = [b - a for a, b in zip(rises, rises[1:])]
        out.append((level, rate / statistics.median(periods) if periods else 0.0))
    return out


class Recording:
    """A recording of the null sink and its level, in dBFS, per half second.

    levels[i] is the RMS level of the samples from i/2 s to (i+1)/2 s of the recording's own
    time line; digital silence reads SILENCE_DB. pitches[i] is the pitch of the same half second
    in Hz, from the median time between rising zero crossings where it sounds, so a tone that
    starts, ends or drops out inside the half second reads its own pitch (meaningful for one
    pure tone at a time)."""

    window = 0.5

    def __init__(self, path, analysed=None, duration=None, window=None):
        self.path = Path(path)
        self.window = window or type(self).window
        if analysed is None:
            offset, channels, rate = wav_format(self.path)
            samples, _ = read_samples(self.path, offset, channels)
            duration = len(samples) / (rate / DECIMATION)
            analysed = _analyse(samples, rate / DECIMATION, self.window, last_half=True)
        self.duration = duration
        self.levels = [level for level, _ in analysed]
        self.pitches = [pitch for _, pitch in analysed]

    def spans(self, threshold=-40.0):
        """(start, end) seconds of each run of half seconds louder than the threshold."""
        found, start = [], None
        for i, level in enumerate(self.levels + [SILENCE_DB]):
            if level > threshold and start is None:
                start = i * self.window
            elif level <= threshold and start is not None:
                found.append((start, i * self.window))
                start = None
        return found

    def sound_start(self, threshold=-40.0):
        spans = self.spans(threshold)
        return spans[0][0] if spans else None

    def sound_end(self, threshold=-40.0):
        spans = self.spans(threshold)
        return spans[-1][1] if spans else None

    def tones(self, threshold=-40.0, tolerance=0.03, min_windows=2):
        """The runs of one pitch, in order, as (pitch in Hz, start s, end s): runs of at least
        min_windows half seconds louder than the threshold whose pitches agree within the
        tolerance with the run's first, each run's pitch the median of its half seconds'.
        Half seconds where one tone gives way to another fall out."""
        runs = []
        for i, (level, pitch) in enumerate(zip(self.levels, self.pitches)):
            if level <= threshold:
                continue
            last = runs[-1] if runs else None
            if last and last[2] == i and abs(pitch - last[0]) <= tolerance * last[0]:
                last[2] = i + 1
            else:
                runs.append([pitch, i, i + 1])
        return [(round(statistics.median(self.pitches[a:b])), a * self.window, b * self.window)
                for _, a, b in runs if b - a >= min_windows]

    def loudest(self):
        return max(self.levels, default=SILENCE_DB)

    def stretch(self, since, until):
        """The levels, in dBFS, of the windows from `since` to `until` seconds, quietest first."""
        return sorted(self.levels[int(since / self.window):int(until / self.window)])

    def __repr__(self):
        return "<Recording %.1f s levels %s>" % (self.duration, [round(v, 1) for v in self.levels])


# The silence between two tracks is read on the recording in stretches this long.
GAP_WINDOW = 0.005


def silence_after_tone(recording, seconds):
    """Seconds of silence on the recording after a first tone of about `seconds` (it ends no
    earlier than 0.3 s short of that after the first sound) until the next sound, or None
    while it holds no such pair. A sound chain starved of time for a moment drops a few ms
    inside a tone; those drops fall before the tone's end and do not count, nor do runs of
    sound shorter than 50 ms."""
    spans = [s for s in recording.spans() if s[1] - s[0] >= 0.05]
    if not spans:
        return None
    ends_by = spans[0][0] + seconds - 0.3
    for (_, a1), (b0, _) in zip(spans, spans[1:]):
        if a1 >= ends_by:
            return b0 - a1
    return None


def wait_track_gap(recorder, program, first_seconds, timeout=None):
    """Waits until the program, recorded by `recorder` (with GAP_WINDOW stretches), has played
    a first track of about `first_seconds` and the next one has sounded for half a second;
    returns the silence between them in seconds. A program that has played both may end
    before the recording has caught up with it."""
    def found():
        if program.exited() and program.returncode != 0:
            raise HarnessError("%s ended with %s: %s" % (program.name, program.returncode, program.last_output()))
        heard = recorder.heard()
        silence = silence_after_tone(heard, first_seconds)
        if silence is None or heard.duration < heard.spans()[-1][0] + 0.5:
            return None
        return (silence,)   # a silence of 0 is found too
    return wait_until(found, lambda: "two tracks with a silence between them; heard %r" % (
        recorder.heard().spans(),), timeout)[0]


class Recorder:
    """Records the null sink's monitor while it is running (use as a context manager), and
    reads the recording as it grows.

    Times are on the recording's own time line: elapsed() is how much has been recorded, heard()
    what so far; so a busy machine that holds up the program and the recorder alike shifts both
    sides of a comparison together."""

    def __init__(self, path, window=None):
        require_environment()
        self.path = Path(path)
        self.window = window or Recording.window
        self.process = None
        self.recording = None

    def start(self):
        self.path.parent.mkdir(parents=True, exist_ok=True)
        sink = os.environ["KESTRUNE_SINK"]
        self.process = subprocess.Popen(
            ["parec", "-d", sink + ".monitor", "--latency-msec=20", "--file-format=wav", "--format=s16le",
             "--rate=44100", "--channels=2", str(self.path)], stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)

        # parec writes its header once the stream runs; from then on samples follow.
        def header():
            if self.process.poll() is not None:
                raise HarnessError("parec ended: %s" % self.process.stderr.read().decode("utf-8", "replace"))
            try:
                return wav_format(self.path) if self.path.exists() else None
            except HarnessError:
                return None
        self._offset, self._channels, rate = wait_until(header, "parec to start recording")
        self._rate = rate / DECIMATION
        self._bytes_per_second = rate * 2 * self._channels
        self._read = 0
        self._samples = array.array("h")
        self._analysed = []
        return self

    def elapsed(self):
        """Seconds recorded so far: now on the recording's time line."""
        return max(self.path.stat().st_size - self._offset, 0) / self._bytes_per_second

    def heard(self):
        """What has been recorded so far, in whole windows (half seconds by default), as a Recording."""
        samples, taken = read_samples(self.path, self._offset, self._channels, self._read)
        self._read += taken
        self._samples.extend(samples)
        step = int(self._rate * self.window)
        done = len(self._analysed) * step
        if len(self._samples) - done >= step:
            self._analysed += _analyse(self._samples[done:], self._rate, self.window)
        return Recording(self.path, list(self._analysed), len(self._samples) / self._rate, self.window)

    def wait_tone(self, pitch, seconds=1.0, since=0.0, tolerance=0.03, timeout=None):
        """Waits until a tone of this pitch has been heard for `seconds` after the time `since`
        of the recording, and returns it as (pitch, start, end)."""
        def found():
            for tone in self.heard().tones(tolerance=tolerance):
                if abs(tone[0] - pitch) <= tolerance * pitch and tone[2] - max(tone[1], since) >= seconds:
                    return tone
            return None
        return wait_until(found, lambda: "%.0f Hz heard for %.1f s after %.1f s of the recording; heard %r" % (
            pitch, seconds, since, self.heard().tones(tolerance=tolerance)), timeout)

    def wait_silence(self, since=0.0, seconds=0.5, timeout=None):
        """Waits until the recording has been silent for `seconds` after the time `since`, and
        returns the time that silence began."""
        def found():
            heard = self.heard()
            quiet = None
            for i, level in enumerate(heard.levels):
                begin = i * heard.window
                if begin + heard.window <= since:
                    continue
                if level > SOUND_DB:
                    quiet = None
                elif quiet is None:
                    quiet = max(begin, since)
                if quiet is not None and begin + heard.window - quiet >= seconds:
                    return quiet
            return None
        return wait_until(found, lambda: "%.1f s of silence after %.1f s of the recording; %r" % (
            seconds, since, self.heard()), timeout)

    def wait_elapsed(self, seconds, timeout=None):
        """Waits until the recording holds `seconds`: a stretch a user listens for, measured on
        the recording's own time line."""
        wait_until(lambda: self.elapsed() >= seconds, "%.1f s of recording (%.1f s so far)" % (
            seconds, self.elapsed()), timeout=None if timeout is None else timeout)

    def stop(self):
        """Ends the recording and returns it as a Recording."""
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(5)
        self.recording = Recording(self.path, window=self.window)
        return self.recording

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
        return False
