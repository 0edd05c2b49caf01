"""What the Wine benchmarks share: the private environment (the one in the shell, or one of
their own in build/env/bench), the builds they need, the executable's size, and the figures'
form. Benchmarks print figures and never fail a build."""

import os
import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(ROOT / "tests" / "e2e"))

SIZE_LIMIT = 262144
CLOCK_TICK = os.sysconf("SC_CLK_TCK")


def add_exe_option(parser):
    parser.add_argument("--exe", help="another Kestrune.exe to measure (an older build, say)")


def prepare(args=None, drops=False):
    """What a Wine benchmark does first: builds the Windows tools (and the native drop tool when
    it drops files), uses or starts the environment, and points the harness at the Kestrune.exe
    --exe named, if it named one. Returns the windows build folder, the harness and the
    environment's folder for stop_environment."""
    build = build_windows_tools()
    if drops:
        build_native_drop_tool()
    environment = start_environment()
    import harness   # reads the environment when it is used
    if args is not None and args.exe:
        harness.KESTRUNE_EXE = Path(args.exe).resolve()
    return build, harness, environment


def start_environment():
    """Uses the environment the shell has, or starts one; returns its folder when started."""
    if all(os.environ.get(n) for n in ("DISPLAY", "WINEPREFIX", "KESTRUNE_SINK", "XDG_RUNTIME_DIR")):
        return None
    folder = ROOT / "build" / "env" / "bench"
    script = 'exports=$("$0" --dir "$1") && eval "$exports" && env -0'
    done = subprocess.run(["bash", "-c", script, str(ROOT / "tests" / "env" / "start"), str(folder)],
                          stdout=subprocess.PIPE, check=True)
    for pair in done.stdout.split(b"\0"):
        if b"=" in pair:
            name, value = pair.decode().split("=", 1)
            os.environ[name] = value
    return folder


def stop_environment(folder):
    if folder:
        subprocess.run([str(ROOT / "tests" / "env" / "stop"), "--dir", str(folder)])


def build_windows_tools():
    """The windows preset's Kestrune.exe, the inspector and the bare programs with their watchers."""
    build = Path(os.environ.get("KESTRUNE_BUILD_WINDOWS", ROOT / "build" / "windows"))
    subprocess.run(["cmake", "--preset", "windows"], cwd=ROOT, stdout=subprocess.DEVNULL, check=True)
    subprocess.run(["cmake", "--build", str(build), "-j8", "--target", "Kestrune", "inspector", "bare_gap", "wine_benchmarks"],
                   cwd=ROOT, stdout=subprocess.DEVNULL, check=True)
    return build


def build_native_drop_tool():
    build = Path(os.environ.get("KESTRUNE_BUILD_NATIVE", ROOT / "build" / "native"))
    subprocess.run(["cmake", "--preset", "native"], cwd=ROOT, stdout=subprocess.DEVNULL, check=True)
    subprocess.run(["cmake", "--build", str(build), "-j8", "--target", "xdnd_drop"], cwd=ROOT,
                   stdout=subprocess.DEVNULL, check=True)


def print_size(exe):
    size = exe.stat().st_size
    print("  Kestrune.exe                       %9d bytes (limit %d, %.1f%% of it)"
          % (size, SIZE_LIMIT, 100.0 * size / SIZE_LIMIT))


def cpu_seconds(pid):
    """CPU time a process has had so far, every thread's, user and system (from /proc)."""
    fields = Path("/proc/%d/stat" % pid).read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICK   # utime, stime


def median(values):
    return statistics.median(values)


def ms_list(values):
    """Seconds as a bracketed list of whole milliseconds, for printing every round's figure."""
    return "(" + ", ".join("%.0f" % (v * 1000) for v in values) + ")"
