#!/usr/bin/env python3
"""Times keldo beside GNU as for Z80 on the same generated programs.

    bench/run.py [--runs N] [--keldo PATH] [--quick] [--timeout S] [--check-bounds]

Builds keldo (Release) unless --keldo names a binary, writes the realistic
and the stress programs (bench/generate.py) into a temporary directory,
checks that keldo's code equals the flat binary of GNU as and ld for each,
then runs both N times in turn (after one warm-up) and prints the median
wall time of each, their ratio, keldo's peak memory, and keldo's scaling
exponent between sizes. Exits 1 when a code differs, or a run fails or
takes longer than the timeout. The figures depend on the machine, so they
fail the run only with --check-bounds, which compares them with the
targets below.
"""

import argparse
import math
import os
import select
import signal
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import generate

ROOT = Path(__file__).resolve().parent.parent
REALISTIC = [1000, 3000, 10000, 30000]
STRESS = [10000, 20000, 50000, 100000, 200000]
QUICK_REALISTIC = [1000, 30000]
QUICK_STRESS = [10000, 200000]

# The targets of the speed work, which --check-bounds holds the figures
# to: keldo at most half the time of GNU as on the largest programs, below
# 64 MB on the largest stress program, and time linear in the lines from
# 10,000 to 200,000.
TARGET_RATIO = 0.5
TARGET_MEMORY_MB = 64
TARGET_EXPONENT = 1.1


def build_keldo():
    build = ROOT / "build" / "bench"
    subprocess.run(["cmake", "-S", str(ROOT), "-B", str(build), "-DCMAKE_BUILD_TYPE=Release",
                    "-DKELDO_TESTS=OFF"], check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", str(build), "-j4"], check=True, stdout=subprocess.DEVNULL)
    return build / "keldo"


class RunFailed(Exception):
    """A run that exited with an error or did not finish in time."""


def spawn(argv, cwd, env, timeout):
    """Runs one process in cwd, output dropped; gives its wall seconds.
    Raises RunFailed when it exits with an error or outlives the timeout
    (it is then killed)."""
    quiet = [(os.POSIX_SPAWN_OPEN, fd, os.devnull, os.O_WRONLY, 0) for fd in (1, 2)]
    here = os.getcwd()
    os.chdir(cwd)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, env, file_actions=quiet)
        done = os.pidfd_open(pid)
        try:
            finished = select.select([done], [], [], timeout)[0]
        finally:
            os.close(done)
        if not finished:
            os.kill(pid, signal.SIGKILL)
        _, status = os.waitpid(pid, 0)
        wall = time.perf_counter() - start
    finally:
        os.chdir(here)
    name = os.path.basename(argv[0])
    if not finished:
        raise RunFailed("%s took longer than %g s" % (name, timeout))
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        raise RunFailed("%s exit code %d" % (name, code))
    return wall


class Bench:
    def __init__(self, keldo, workdir, timeout):
        self.keldo = str(Path(keldo).resolve())
        self.timeout = timeout
        self.work = Path(workdir)
        stub = self.work / "bin"
        stub.mkdir()
        # keldo starts the opener on every image; a stand-in that does nothing.
        (stub / "xdg-open").symlink_to(shutil.which("true"))
        self.env = dict(os.environ, PATH="%s:%s" % (stub, os.environ.get("PATH", "")))
        self.gas = shutil.which("z80-unknown-coff-as")
        self.gld = shutil.which("z80-unknown-coff-ld")
        self.timer = "/usr/bin/time"

    def spawn(self, argv):
        return spawn(argv, self.work, self.env, self.timeout)

    def run_keldo(self, name):
        return self.spawn([self.keldo, name])

    def keldo_memory(self, name):
        """keldo's peak memory in MB, as /usr/bin/time reports it: a process
        spawned from here would count this script's own memory, which its
        address space shares until it starts keldo."""
        report = self.work / "memory"
        self.spawn([self.timer, "-f", "%M", "-o", str(report), self.keldo, name])
        return int(report.read_text().split()[-1]) / 1024

    def run_gnu(self, name, origin):
        assembled = self.spawn([self.gas, "-o", name + ".o", name + ".s"])
        linked = self.spawn([self.gld, "-Ttext", "0x%X" % origin, "--oformat", "binary",
                             "-o", name + ".bin", name + ".o"])
        return assembled + linked

    def check(self, name, origin):
        """keldo's code (the data block of its image) equals GNU's flat binary."""
        self.run_keldo(name)
        self.run_gnu(name, origin)
        image = (self.work / (name + ".TAP")).read_bytes()
        ours = image[75 + 21 + 3:-1]
        theirs = (self.work / (name + ".bin")).read_bytes()
        if ours != theirs:
            at = next((i for i, (a, b) in enumerate(zip(ours, theirs)) if a != b), min(len(ours), len(theirs)))
            return "code differs from GNU as at byte %d (%d and %d bytes)" % (at, len(ours), len(theirs))
        return None

    def time(self, name, origin, runs):
        self.run_keldo(name)
        self.run_gnu(name, origin)
        ours, theirs = [], []
        for _ in range(runs):
            ours.append(self.run_keldo(name))
            theirs.append(self.run_gnu(name, origin))
        memory = max(self.keldo_memory(name) for _ in range(3))
        return statistics.median(ours), statistics.median(theirs), memory


def exponent(t1, n1, t2, n2):
    return math.log(t2 / t1) / math.log(n2 / n1)


def headlines(rows):
    """The figures the targets are about, from the rows that were measured:
    (text, whether the target is met, the target)."""
    realistic = sorted(n for f, n in rows if f == "realistic")
    stress = sorted(n for f, n in rows if f == "stress")
    lines = []
    if realistic:
        ours, theirs, _ = rows[("realistic", realistic[-1])]
        lines.append(("realistic %d lines: time ratio %.2f" % (realistic[-1], ours / theirs),
                      ours / theirs <= TARGET_RATIO, "at most %.1f" % TARGET_RATIO))
    if stress:
        low, high = stress[0], stress[-1]
        ours, theirs, memory = rows[("stress", high)]
        lines.append(("stress %d lines: time ratio %.2f" % (high, ours / theirs), ours / theirs <= TARGET_RATIO,
                      "at most %.1f" % TARGET_RATIO))
        lines.append(("stress %d lines: peak memory %.1f MB" % (high, memory), memory < TARGET_MEMORY_MB,
                      "below %d MB" % TARGET_MEMORY_MB))
        if low < high:
            slope = exponent(rows[("stress", low)][0], low, ours, high)
            lines.append(("scaling exponent %d to %d lines: %.2f" % (low, high, slope), slope <= TARGET_EXPONENT,
                          "at most %.1f" % TARGET_EXPONENT))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--keldo")
    parser.add_argument("--quick", action="store_true", help="only the smallest and largest sizes")
    parser.add_argument("--timeout", type=float, default=60, help="seconds one run may take (60)")
    parser.add_argument("--check-bounds", action="store_true", help="exit 1 when a figure misses its target")
    args = parser.parse_args()
    try:
        keldo = args.keldo or build_keldo()
    except subprocess.CalledProcessError as error:
        print("failed: building keldo: %s" % error)
        return 1
    sizes = [("realistic", n) for n in (QUICK_REALISTIC if args.quick else REALISTIC)]
    sizes += [("stress", n) for n in (QUICK_STRESS if args.quick else STRESS)]

    failures = []
    rows = {}
    with tempfile.TemporaryDirectory(prefix="keldo-bench-") as work:
        bench = Bench(keldo, work, args.timeout)
        print("%-17s %7s %7s %6s %10s %10s %6s %8s  %s" % (
            "program", "lines", "labels", "bytes", "keldo ms", "GNU as ms", "ratio", "peak MB", "code"))
        for family, lines in sizes:
            name, origin, size, labels = generate.make(family, lines, work)
            try:
                fault = bench.check(name, origin)
                ours, theirs, memory = bench.time(name, origin, args.runs)
            except RunFailed as error:
                print("%-17s %7d %7d %6d  %s" % (name, lines, labels, size, error), flush=True)
                failures.append("%s: %s" % (name, error))
                continue
            rows[(family, lines)] = (ours, theirs, memory)
            print("%-17s %7d %7d %6d %10.1f %10.1f %6.2f %8.1f  %s" % (
                name, lines, labels, size, ours * 1000, theirs * 1000, ours / theirs, memory,
                fault or "same as GNU as"), flush=True)
            if fault:
                failures.append("%s: %s" % (name, fault))

    print()
    for text, met, bound in headlines(rows):
        if not args.check_bounds:
            print(text)
            continue
        print("%-48s %-14s %s" % (text, "(" + bound + ")", "met" if met else "NOT MET"))
        if not met:
            failures.append(text)
    for failure in failures:
        print("failed: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
