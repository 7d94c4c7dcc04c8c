#!/usr/bin/env python3
"""The home screen on a phone whose installed data lacks one piece or holds it broken.

Each file of the system folder (layouts, images, resource modules) is taken away, cut short or filled
with noise, and each of the style's default settings is deleted or given the wrong kind, one at a time.
The home screen must start without the piece, or fail to start cleanly with the simulator saying why (for
a file, its name or the XML error it caused; for a deleted setting, its name); a crash, a sanitizer's
report or a hang fails the case.

    device_files_test.py ATRIUM-SIM STYLE files|settings
"""

import concurrent.futures
import os
import pathlib
import random
import shlex
import shutil
import subprocess
import sys
import tempfile

# Drives the home screen a little, so that what it loads late is loaded too.
PROBE = ["start", "wait 1500", "key down", "wait 600", "key right", "wait 600", "rotate", "wait 600", "stop"]
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "WARNING: ThreadSanitizer")
CASE_SECONDS = 120
WORKERS = 2
REFUSED = 1
IMAGE_SUFFIXES = (".png", ".jpg", ".gif", ".bmp", ".ico")


def file_cases(system):
    """Every installed file under Windows, each missing, cut to half and replaced by noise."""
    noise = random.Random(7)
    for path in sorted((system / "Windows").rglob("*")):
        if not path.is_file():
            continue
        relative = path.relative_to(system)
        data = path.read_bytes()
        yield f"{relative} missing", relative, None
        yield f"{relative} cut short", relative, data[: len(data) // 2]
        # Noise fails an image's signature check as any picture's does; a layout or module may read further.
        if path.suffix.lower() not in IMAGE_SUFFIXES:
            yield f"{relative} noise", relative, bytes(noise.randrange(256) for _ in range(max(64, min(len(data), 4096))))


def setting_cases(system, style):
    """Every value the style's default settings write, each deleted and each of the wrong kind."""
    for line in (system / "simulator" / f"{style}.script").read_text().splitlines():
        words = shlex.split(line.replace("\\", "\\\\"), comments=True)
        if not words or words[0] not in ("set", "set-text"):
            continue
        key, name = words[1], words[2]
        quoted = f'"{key}" "{name}"'
        # A start that fails for want of the value must name it; of one of the wrong kind, the product
        # checks the kind itself, and the platform cannot tell which read it was.
        yield f"{key}\\{name} deleted", [f"delete {quoted}"], [name]
        if words[0] == "set-text":
            yield f"{key}\\{name} cut XML", [f'set {quoted} string "<configuration><plugin id="'], ["XML error"]
        elif words[3] == "dword":
            yield f"{key}\\{name} as text", [f'set {quoted} string "not a number"'], None
        else:
            yield f"{key}\\{name} as a number", [f"set {quoted} dword 0xFFFFFFFF"], None


def lay_tree(build, into):
    """A copy of the installed tree that a case may change: hard links, so it costs nothing."""
    for folder in ("bin", "device"):
        shutil.copytree(build / folder, into / folder, copy_function=os.link, symlinks=True)
    return into / "bin" / "atrium-sim"


def run(simulator, style, lines, work):
    script = work / "probe.script"
    script.write_text("\n".join(lines) + "\n")
    try:
        done = subprocess.run([str(simulator), "--headless", "--style", style, "--screen", "240x320", "--script",
                               str(script)], cwd=work, capture_output=True, text=True, timeout=CASE_SECONDS)
    except subprocess.TimeoutExpired:
        return None, "hung"
    return done.returncode, done.stderr


def judge(name, status, errors, names):
    """Nothing for a sound outcome; else what is wrong. A sound refusal is printed with its reason."""
    if status is None:
        return f"{name}: the simulator hung"
    if any(mark in errors for mark in SANITIZER_MARKS):
        return f"{name}: a sanitizer reported\n{errors}"
    if status == 0:
        return None
    if status != REFUSED:
        return f"{name}: the simulator ended with {status}\n{errors}"
    said = [line for line in errors.splitlines() if "does not start" in line or "could not be set up" in line]
    if not said or (names and not any(word.lower() in said[0].lower() for word in names)):
        return f"{name}: the start failed without saying why\n{errors}"
    print(f"{name}: {said[0].split(': ', 1)[-1]}")
    return None


def file_case(build, style, case, root):
    name, relative, contents = case
    work = pathlib.Path(tempfile.mkdtemp(dir=root))
    simulator = lay_tree(build, work)
    target = work / "device" / "system" / relative
    target.unlink()
    if contents is not None:
        target.write_bytes(contents)
    status, errors = run(simulator, style, PROBE, work)
    shutil.rmtree(work, ignore_errors=True)
    # A start that fails must name the file, or the XML error it caused.
    return status, judge(name, status, errors, [relative.name, relative.stem, "XML error", "malformed"])


def setting_case(simulator, style, case, root):
    name, lines, names = case
    work = pathlib.Path(tempfile.mkdtemp(dir=root))
    status, errors = run(simulator, style, lines + PROBE, work)
    shutil.rmtree(work, ignore_errors=True)
    return status, judge(name, status, errors, names)


def main():
    simulator, style, kind = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2], sys.argv[3]
    build = simulator.parent.parent
    system = build / "device" / "system"
    root = pathlib.Path(tempfile.mkdtemp())
    if kind == "files":
        cases = list(file_cases(system))
        work = lambda case: file_case(build, style, case, root)
    else:
        cases = list(setting_cases(system, style))
        work = lambda case: setting_case(simulator, style, case, root)
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        outcomes = list(pool.map(work, cases))
    shutil.rmtree(root, ignore_errors=True)
    problems = [problem for _, problem in outcomes if problem]
    refused = sum(1 for status, _ in outcomes if status == REFUSED)
    for problem in problems:
        print(problem, file=sys.stderr)
    print(f"{len(cases)} cases of {style} {kind}: {len(cases) - refused} started, {refused} refused with a reason"
          f"{'' if not problems else f', {len(problems)} unsound'}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
