#!/usr/bin/env python3
"""Lists the code sections of the program that a start runs, for cmake/start_sections.txt.

Runs a Release `nelmo` (with NelmoCore beside it) under Callgrind, offscreen, three times, in a temporary
home with the stored configuration beside this script (every setting written out, as the program saves
it; the dashboard asks no public-IP service), each time until one second after its "[APP] initialised"
mark, and prints the input sections (as a linker script names them) that hold the program's own functions
that ran, one a line, sorted. The sections are found in the link map the Release link writes beside the
program (a constructor's or a thunk's code lies in another function's section; a library built without a
section per function gives its whole object file). A first start outside Callgrind copies the geo data,
so the listed starts are usual ones. Needs Valgrind (the Debian package valgrind) and binutils' nm.

    tools/start-code/list_start_sections.py build/release/bin/nelmo > cmake/start_sections.txt
"""

import bisect
import os
import shutil
import subprocess
import sys
import tempfile
import time

MARK = b"[APP] initialised"
LIMIT_S = 600
SETTLE_S = 1
TRACED_STARTS = 3


def prepare_home(root):
    data = os.path.join(root, ".local/share/com.nelmo.app")
    for folder in (data, *(os.path.join(root, name) for name in (".config", ".cache", "runtime"))):
        os.makedirs(folder, mode=0o700, exist_ok=True)
    shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "shared_preferences.json"), data)
    return dict(os.environ, HOME=root, XDG_DATA_HOME=os.path.join(root, ".local/share"),
                XDG_CONFIG_HOME=os.path.join(root, ".config"), XDG_CACHE_HOME=os.path.join(root, ".cache"),
                XDG_RUNTIME_DIR=os.path.join(root, "runtime"), GSETTINGS_BACKEND="memory",
                QT_QPA_PLATFORM="offscreen")


def start_until_initialised(command, environment):
    process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    os.set_blocking(process.stdout.fileno(), False)
    output = b""
    deadline = time.monotonic() + LIMIT_S
    while MARK not in output:
        if time.monotonic() > deadline or process.poll() is not None:
            process.kill()
            sys.exit(f"{command[-1]} did not reach its initialised mark")
        output += process.stdout.read() or b""
        time.sleep(0.05)
    time.sleep(SETTLE_S)
    return process


def wait_for_dump(profile):
    dump = profile + ".1"
    deadline = time.monotonic() + LIMIT_S
    while not os.path.exists(dump):
        if time.monotonic() > deadline:
            sys.exit("Callgrind wrote no profile")
        time.sleep(0.1)
    # The profile is complete once it stops growing.
    size = -1
    while size != os.path.getsize(dump):
        size = os.path.getsize(dump)
        time.sleep(0.5)
    return dump


def functions_of(profile, program):
    functions = set()
    in_program = False
    with open(profile, errors="replace") as lines:
        for line in lines:
            if line.startswith("ob="):
                # Valgrind names no object for code outside a program's .text, as the start code is
                # once it has been laid out.
                in_program = line[3:].strip() in (program, "???")
            elif in_program and line.startswith("fn="):
                # A recursion level is written as a suffix "'<depth>".
                functions.add(line[3:].strip().split("'")[0])
    return functions


def function_addresses(program):
    listing = subprocess.run(["nm", "--defined-only", program], capture_output=True, text=True, check=True)
    return {fields[2]: int(fields[0], 16) for fields in (line.split() for line in listing.stdout.splitlines())
            if len(fields) == 3 and fields[1] in "tTwW"}


def code_sections(link_map):
    """The placed code sections of a GNU ld map: (address, size, section, file), by address."""
    sections = []
    pending = None
    with open(link_map) as lines:
        for line in lines:
            fields = line.split()
            if line.startswith(" .text") and len(fields) == 1:
                pending = fields[0]
                continue
            if line.startswith(" .text") and len(fields) == 4:
                pending, fields = fields[0], fields[1:]
            if pending and len(fields) == 3 and fields[0].startswith("0x"):
                address, size = int(fields[0], 16), int(fields[1], 16)
                if address and size:
                    sections.append((address, size, pending, fields[2]))
            pending = None
    return sorted(sections)


def input_section_rule(section, file):
    if section != ".text":
        return f"*({section})"
    # An archive member "lib.a(member.o)" is named "*lib.a:member.o" in a linker script.
    archive, _, member = os.path.basename(file).partition("(")
    return f"*{archive}:{member.rstrip(')')}(.text)" if member else f"*{archive}(.text)"


def sections_of(functions, addresses, sections):
    starts = [section[0] for section in sections]
    rules = set()
    for function in functions & addresses.keys():
        index = bisect.bisect_right(starts, addresses[function]) - 1
        if index >= 0:
            address, size, section, file = sections[index]
            if addresses[function] < address + size:
                rules.add(input_section_rule(section, file))
    return rules


def traced_start(program, environment, profile):
    """The program's functions that ran in one start under Callgrind, up to the settled mark."""
    traced = start_until_initialised(
        ["valgrind", "--tool=callgrind", "--dump-instr=no", "--compress-strings=no", "--compress-pos=no",
         "--demangle=no", f"--callgrind-out-file={profile}", program], environment)
    subprocess.run(["callgrind_control", "--dump", str(traced.pid)], check=True, capture_output=True)
    dump = wait_for_dump(profile)
    traced.terminate()
    traced.wait()
    return functions_of(dump, program)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    program = os.path.realpath(sys.argv[1])
    with tempfile.TemporaryDirectory() as root:
        environment = prepare_home(root)
        first = start_until_initialised([program], environment)
        first.terminate()
        first.wait()
        # A start's timing decides some of what it runs (which answer comes first, which timer fires
        # in between): several starts together miss less.
        ran = set()
        for start in range(TRACED_STARTS):
            ran |= traced_start(program, environment, os.path.join(root, f"callgrind.{start}"))
    rules = sections_of(ran, function_addresses(program), code_sections(program + ".map"))
    for rule in sorted(rules):
        print(rule)


if __name__ == "__main__":
    main()
