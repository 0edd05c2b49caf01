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
  - sound: recording the null sink and its level per half second (Recorder, Recording).

Timing: Wine may lose a click sent at once after a window first shows, so wait_window waits a
settle time (one second by default) after the window is first seen.
"""

import array
import json
import math
import os
import re
import shutil
import signal
import subprocess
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
XDND_DROP = BUILD_NATIVE / "e2e" / "xdnd_drop"

MAIN_CAPTION = "Kestrune v-0.4.6 (By Tavenor)"

WM_CLOSE = 0x0010


class HarnessError(AssertionError):
    """A step of the harness did not happen as asked (a window never came, a tool failed)."""


def require_environment():
    """Fails the calling test when the private environment is not set up."""
    missing = [name for name in ("DISPLAY", "WINEPREFIX", "KESTRUNE_SINK", "XDG_RUNTIME_DIR")
               if not os.environ.get(name)]
    if missing:
        raise HarnessError("the e2e environment is not set (missing %s); run through tests/e2e/run.py "
                           "or eval \"$(tests/env/start)\" first" % ", ".join(missing))


def wine_command():
    return [shutil.which("wine") or "wine"]


def wine_run(*args, timeout=60, check=True):
    """Runs a command under Wine to its end (wine_run("cmd", "/c", "dir", path)) and returns
    its Completed (returncode, stdout bytes, stderr text)."""
    require_environment()
    return _run(wine_command() + [str(a) for a in args], timeout=timeout, check=check)


def wine_path(path):
    """The path as a Windows program under Wine sees it (drive Z: is the unix root)."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def unix_path(path):
    """The unix path of a Z: path; other paths are returned unchanged."""
    if re.match(r"^[Zz]:[\\/]", path):
        return "/" + path[3:].replace("\\", "/")
    return path


def _run(command, timeout=30, check=True):
    """Runs a tool and returns (returncode, stdout bytes, stderr text).

    Output goes through files, not pipes: a Wine program may leave a service process behind
    that inherits its output, and a pipe would then stay open long after the program ended."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        try:
            code = subprocess.run(command, stdin=subprocess.DEVNULL, stdout=out, stderr=err,
                                  timeout=timeout).returncode
        except subprocess.TimeoutExpired as error:
            raise HarnessError("timed out after %s s: %s" % (timeout, " ".join(map(str, command)))) from error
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
        self.rect = Rect.of(data["window"])
        self.client = Rect.of(data["client"])
        self.style = data["style"]
        self.exstyle = data["exstyle"]
        self.style_names = set(data["style_names"])
        self.exstyle_names = set(data["exstyle_names"])
        self.id = data["id"]
        box = data.get("listbox")
        self.listbox = ListBox(box["lines"], box["current"], box["selected"], box["top_index"],
                               box["item_height"]) if box else None
        self.children = [Window(child) for child in data["children"]]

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


def inspector(*args, timeout=30):
    """Runs the inspector inside Wine and returns its standard output as text."""
    require_environment()
    if not INSPECTOR_EXE.exists():
        raise HarnessError("the inspector is not built: %s (build the windows preset)" % INSPECTOR_EXE)
    done = _run(wine_command() + [str(INSPECTOR_EXE)] + [str(a) for a in args], timeout=timeout)
    return done.stdout.decode("utf-8")


def top_windows():
    """Every top-level window of the prefix, each with its child tree."""
    return [Window(data) for data in json.loads(inspector("list"))]


def tree(hwnd):
    return Window(json.loads(inspector("tree", hwnd)))


def find_window(caption=None, cls=None, visible=True):
    """The first top-level window with that caption and/or class (visible only, by default)."""
    for window in top_windows():
        if caption is not None and window.text != caption:
            continue
        if cls is not None and window.cls.lower() != cls.lower():
            continue
        if visible and not window.visible:
            continue
        return window
    return None


def wait_window(caption=None, cls=None, timeout=20.0, settle=1.0, process=None, visible=True):
    """Waits for a top-level window and returns it once it has been shown for `settle` seconds.

    With a process (a Program), fails early when that process ends before its window shows."""
    deadline = time.monotonic() + timeout
    while True:
        window = find_window(caption, cls, visible)
        if window:
            if settle:
                time.sleep(settle)
                window = window.refreshed()
            return window
        if process is not None and process.exited():
            raise HarnessError("%s ended with code %s before a window %r showed" %
                               (process.name, process.returncode, caption or cls))
        if time.monotonic() > deadline:
            seen = sorted({w.text for w in top_windows() if w.visible})
            raise HarnessError("no window %r after %.0f s; visible top-level windows: %r" %
                               (caption or cls, timeout, seen))
        time.sleep(0.2)


def wait_gone(hwnd, timeout=10.0):
    deadline = time.monotonic() + timeout
    while any(w.hwnd == hwnd for w in top_windows()):
        if time.monotonic() > deadline:
            raise HarnessError("window %#x still there after %.0f s" % (hwnd, timeout))
        time.sleep(0.2)


def window_text(hwnd):
    """The text a window's own procedure gives for WM_GETTEXT, sent from another process."""
    return json.loads(inspector("gettext", hwnd))


def close_window(hwnd):
    """Posts WM_CLOSE, as the close box of the caption does."""
    inspector("close", hwnd)


def post_message(hwnd, message, wparam=0, lparam=0):
    inspector("post", hwnd, message, wparam, lparam)


# ----------------------------------------------------------------------------------------
# Programs


class Program:
    """A Windows program running under Wine; its output goes to a log in its artifact folder."""

    def __init__(self, exe, args=(), cwd=None, log_dir=None):
        require_environment()
        exe = Path(exe)
        if not exe.exists():
            raise HarnessError("no such program: %s" % exe)
        self.name = exe.name
        log_dir = Path(log_dir) if log_dir else Path(tempfile.mkdtemp(prefix="kestrune-e2e-"))
        self.log_path = log_dir / (exe.stem + ".log")
        self._log = open(self.log_path, "wb")
        self.process = subprocess.Popen(wine_command() + [str(exe)] + [str(a) for a in args],
                                        cwd=str(cwd) if cwd else None, stdin=subprocess.DEVNULL,
                                        stdout=self._log, stderr=subprocess.STDOUT)

    @property
    def returncode(self):
        return self.process.returncode

    def exited(self):
        return self.process.poll() is not None

    def wait(self, timeout=15.0):
        """Waits for the program to end and returns its exit code."""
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


class E2ETestCase(unittest.TestCase):
    """Base of the end-to-end tests: programs launched through it end with the test."""

    def setUp(self):
        require_environment()
        self.artifacts = artifact_dir(self.id())

    def launch(self, exe=KESTRUNE_EXE, *args, cwd=None):
        program = Program(exe, args, cwd=cwd, log_dir=self.artifacts)
        self.addCleanup(program.kill)
        return program

    def screenshot(self, target, name="shot"):
        return screenshot(target, self.artifacts / (name + ".png"))

    def recorder(self, name="sound"):
        return Recorder(self.artifacts / (name + ".wav"))


# ----------------------------------------------------------------------------------------
# Input through xdotool


def xdotool(*args):
    require_environment()
    _run(["xdotool"] + [str(a) for a in args], timeout=15)


def move(x, y):
    # Not --sync: xdotool then waits forever when the pointer is already there.
    xdotool("mousemove", x, y)
    time.sleep(0.05)


def pointer_position():
    """Where the pointer is on the screen, as (x, y)."""
    require_environment()
    out = _run(["xdotool", "getmouselocation", "--shell"], timeout=15).stdout.decode()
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
    dialog = wait_window(title, timeout=20)
    type_text(path)
    key("Return")
    wait_gone(dialog.hwnd, timeout=20)


def drop(x, y, *paths):
    """Drops the paths (unix or Z:\\ paths, in this order) at a screen point.

    Returns DROP_ACCEPTED, DROP_REFUSED (the window does not accept files) or DROP_NO_TARGET."""
    require_environment()
    if not XDND_DROP.exists():
        raise HarnessError("the drop tool is not built: %s (build the native preset)" % XDND_DROP)
    done = _run([str(XDND_DROP), str(x), str(y)] + [str(p) for p in paths], timeout=20, check=False)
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


class Recording:
    """A recording of the null sink and its level, in dBFS, per half second.

    levels[i] is the RMS level of the samples from i/2 s to (i+1)/2 s after the recording
    started; digital silence reads SILENCE_DB. pitches[i] is the pitch of the same half second
    in Hz, counted from zero crossings (meaningful for one pure tone at a time)."""

    window = 0.5

    def __init__(self, path):
        self.path = Path(path)
        rate = 8000
        # sox reads the header loosely: a recorder that was cut off leaves a length of 0 there.
        raw = _run(["sox", "-D", "--ignore-length", str(self.path), "-t", "raw", "-e", "signed", "-b", "16",
                    "-c", "1", "-r", str(rate), "-"]).stdout
        samples = array.array("h")
        # sox writes raw samples in the machine's byte order, as array reads them.
        samples.frombytes(raw[:len(raw) // 2 * 2])
        self.duration = len(samples) / rate
        step = int(rate * self.window)
        self.levels = []
        self.pitches = []
        for start in range(0, len(samples) - step // 2, step):
            chunk = samples[start:start + step]
            power = sum(s * s for s in chunk) / len(chunk)
            self.levels.append(10 * math.log10(power) - 20 * math.log10(32768) if power > 0 else SILENCE_DB)
            # A pure tone crosses zero twice a period: enough to tell test tones apart.
            crossings = sum(1 for a, b in zip(chunk, chunk[1:]) if (a < 0) != (b < 0))
            self.pitches.append(crossings / 2 / (len(chunk) / rate))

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
        tolerance. Half seconds where one tone gives way to another fall out."""
        runs = []
        for i, (level, pitch) in enumerate(zip(self.levels, self.pitches)):
            if level <= threshold:
                continue
            last = runs[-1] if runs else None
            if last and last[2] == i and abs(pitch - last[0]) <= tolerance * last[0]:
                last[2] = i + 1
            else:
                runs.append([pitch, i, i + 1])
        return [(round(p), a * self.window, b * self.window) for p, a, b in runs if b - a >= min_windows]

    def loudest(self):
        return max(self.levels, default=SILENCE_DB)

    def __repr__(self):
        return "<Recording %.1f s levels %s>" % (self.duration, [round(v, 1) for v in self.levels])


class Recorder:
    """Records the null sink's monitor while it is running (use as a context manager).

    The null sink runs without rewinds at a low latency, so the recording keeps wall time:
    second t of the recording is t seconds after start() returned, give or take 0.1 s."""

    def __init__(self, path):
        require_environment()
        self.path = Path(path)
        self.process = None
        self.started_at = None
        self.recording = None

    def start(self):
        self.path.parent.mkdir(parents=True, exist_ok=True)
        sink = os.environ["KESTRUNE_SINK"]
        self.process = subprocess.Popen(
            ["parec", "-d", sink + ".monitor", "--latency-msec=20", "--file-format=wav", "--format=s16le",
             "--rate=44100", "--channels=2", str(self.path)], stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        # parec writes its header once the stream runs; from then on samples follow wall time.
        deadline = time.monotonic() + 5
        while not (self.path.exists() and self.path.stat().st_size >= 44):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise HarnessError("parec did not start: %s" % self.process.stderr.read().decode("utf-8", "replace"))
            time.sleep(0.02)
        self.started_at = time.monotonic()
        return self

    def elapsed(self):
        return time.monotonic() - self.started_at

    def stop(self):
        """Ends the recording and returns it as a Recording."""
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGINT)
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait(5)
        self.recording = Recording(self.path)
        return self.recording

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
        return False
