#!/usr/bin/env python3
"""No two folders of the product include each other's headers.

Every header of the tree belongs to the folder that holds it (tarot/cards is a
folder of its own, apart from tarot). The #include "..." lines of the product
folders' sources say which folder uses which; a folder that includes another
that includes it back has no order in which the two can be understood, built
or moved apart, so the check fails with both folders and the files on each
side. Tests and benchmarks may include anything: they are read for no edge.

The build names the product folders (every folder it adds outside tests/ and
bench/), so that a new folder is checked as soon as the build has it.

An order names folders from the bottom up (the shell's rooms: services,
controls, frame, then the top): a folder may include those below it in the
order, never one above, and the check fails with the files that do.

  folder_dependencies.py <source root> <folder> ... [--order <folder> ...] ...
                                                      checks those folders of the tree,
                                                      and each order given
  folder_dependencies.py --self-test                  checks the checker on trees it writes
"""

import os
import re
import sys
import tempfile

SOURCE_ENDINGS = (".h", ".cpp")
# A header the build writes from a template is the template's folder's header.
HEADER_ENDINGS = (".h", ".h.in")
SKIPPED_TOP = {"build", ".git"}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_files(root, folder):
    """The files directly in one folder, as paths from the root."""
    base = os.path.join(root, folder)
    return sorted(folder + "/" + entry for entry in os.listdir(base)
                  if os.path.isfile(os.path.join(base, entry)))


def all_headers(root):
    """Every header of the tree by its path from the root, its template's name made a header's."""
    headers = []
    for here, dirs, files in os.walk(root):
        relative = os.path.relpath(here, root).replace(os.sep, "/")
        if relative == ".":
            dirs[:] = [d for d in dirs if d not in SKIPPED_TOP and not d.startswith(".")]
            relative = ""
        for name in files:
            if name.endswith(HEADER_ENDINGS):
                header = name[:-3] if name.endswith(".in") else name
                headers.append(((relative + "/") if relative else "") + header)
    return headers


def includes(path):
    with open(path, encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, 1):
            found = INCLUDE.match(line)
            if found:
                yield number, found.group(1)


def folder_of(path):
    return path.rsplit("/", 1)[0] if "/" in path else ""


def resolve(included, including, by_name):
    """The folders whose header an include names: beside the including file
    first, as the compiler looks, else every header whose path ends so."""
    name = included.rsplit("/", 1)[-1]
    candidates = by_name.get(name, [])
    beside = os.path.normpath(folder_of(including) + "/" + included).replace(os.sep, "/")
    if beside in candidates:
        return [folder_of(beside)]
    return sorted({folder_of(c) for c in candidates if ("/" + c).endswith("/" + included)})


def check(root, folders, orders=()):
    """Returns (report lines, files read, whether no two folders include each
    other and every order holds)."""
    missing = [f for f in folders if not os.path.isdir(os.path.join(root, f))]
    if missing:
        return [f"{', '.join(missing)}: no such folder in {root}"], 0, False
    unread = sorted({f for order in orders for f in order if f not in folders})
    if unread:
        return [f"{', '.join(unread)}: in an order but not among the folders read"], 0, False
    by_name = {}
    for header in all_headers(root):
        by_name.setdefault(header.rsplit("/", 1)[-1], []).append(header)

    lines = []
    uses = {}  # (from folder, to folder) -> ["file:line includes header"]
    read = 0
    for folder in folders:
        for path in folder_files(root, folder):
            if not path.endswith(SOURCE_ENDINGS):
                continue
            read += 1
            for number, included in includes(os.path.join(root, path)):
                targets = resolve(included, path, by_name)
                if len(targets) > 1:
                    lines.append(f"{path}:{number}: \"{included}\" could be the header of any of "
                                 f"{', '.join(targets)}: name it by its folder or rename one")
                for target in targets:
                    if target != folder:
                        uses.setdefault((folder, target), []).append(f"{path}:{number} includes {included}")

    ambiguous = bool(lines)
    mutual = sorted((a, b) for (a, b) in uses if a < b and (b, a) in uses)
    for a, b in mutual:
        lines.append(f"{a} and {b} include each other's headers:")
        lines += ["  " + use for use in uses[(a, b)]]
        lines += ["  " + use for use in uses[(b, a)]]
    upward = []
    for order in orders:
        for low, lower in enumerate(order):
            for higher in order[low + 1:]:
                if (lower, higher) in uses and (lower, higher) not in upward:
                    upward.append((lower, higher))
    for lower, higher in upward:
        lines.append(f"{lower} stands below {higher} but includes its headers:")
        lines += ["  " + use for use in uses[(lower, higher)]]
    ok = not mutual and not ambiguous and not upward
    if ok:
        lines.append(f"{read} files in {len(folders)} folders read: {len(uses)} folder uses, "
                     f"no two folders include each other"
                     + (f", {len(orders)} orders hold" if orders else ""))
    return lines, read, ok


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(text)


def self_test():
    failures = []

    def expect(what, condition):
        if not condition:
            failures.append(what)

    folders = ["core", "shell", "tarot", "tarot/cards"]
    with tempfile.TemporaryDirectory() as root:
        # tarot/cards below tarot is its own folder; a test may include anything.
        write(root, "tarot/Catalogue.h", "#pragma once\n")
        write(root, "tarot/Viewer.cpp", '#include "Catalogue.h"\n#include "Pictures.h"\n')
        write(root, "tarot/cards/Pictures.h", "#pragma once\n")
        write(root, "tarot/cards/Art.cpp", '  #  include "Catalogue.h"\n')
        write(root, "shell/Version.h.in", "#pragma once\n")
        write(root, "core/Cast.cpp", '#include "Version.h"\n#include <vector>\n')
        write(root, "shell/Form.cpp", '#include "Cast.h"\n')
        write(root, "core/Cast.h", "#pragma once\n")
        write(root, "tests/core/tst_cast.cpp", '#include "Form.h"\n#include "Cast.h"\n')
        write(root, "shell/Form.h", "#pragma once\n")
        lines, read, ok = check(root, folders)
        text = "\n".join(lines)
        expect("a cycle through a subfolder fails", not ok)
        expect("the pair is named", "tarot and tarot/cards include each other's headers:" in text)
        expect("both sides' files are named", "tarot/Viewer.cpp:2 includes Pictures.h" in text
               and "tarot/cards/Art.cpp:1 includes Catalogue.h" in text)
        expect("a generated header counts as its template's folder's",
               "core and shell include each other's headers:" in text
               and "core/Cast.cpp:1 includes Version.h" in text)
        expect("tests are not read", "tst_cast" not in text and read == 8)

        os.remove(os.path.join(root, "tarot/cards/Art.cpp"))
        os.remove(os.path.join(root, "shell/Form.cpp"))
        lines, read, ok = check(root, folders)
        expect("one-way uses pass: " + " / ".join(lines), ok)

        write(root, "journal/Pictures.h", "#pragma once\n")
        folders.append("journal")
        lines, read, ok = check(root, folders)
        expect("a header name two folders hold fails", not ok and any("could be the header of any of" in l
                                                                       for l in lines))
        write(root, "tarot/Viewer.cpp", '#include "Catalogue.h"\n#include "cards/Pictures.h"\n')
        lines, read, ok = check(root, folders)
        expect("an include by path finds its folder: " + " / ".join(lines), ok)

        lines, read, ok = check(root, folders + ["astrology"])
        expect("a folder the build names that is not there fails", not ok and "astrology" in lines[0])

    # The rooms of the shell: each may include the rooms below it, never one above.
    rooms = ["shell/services", "shell/controls", "shell/frame", "shell"]
    with tempfile.TemporaryDirectory() as root:
        write(root, "shell/services/Services.h", "#pragma once\n")
        write(root, "shell/controls/Label.h", "#pragma once\n")
        write(root, "shell/controls/Label.cpp", '#include "Label.h"\n')
        write(root, "shell/frame/Form.h", '#include "Services.h"\n#include "Label.h"\n')
        write(root, "shell/frmMDI.cpp", '#include "Form.h"\n#include "Services.h"\n')
        write(root, "shell/drawing/TrigramDrawing.h", "#pragma once\n")
        lines, read, ok = check(root, rooms + ["shell/drawing"], [rooms, ["shell/drawing", "shell/frame", "shell"]])
        expect("rooms including only those below pass: " + " / ".join(lines), ok and "2 orders hold" in lines[-1])

        # An include upwards that no include comes back on: only the order finds it.
        write(root, "shell/frame/Form.h", '#include "Services.h"\n')
        write(root, "shell/controls/Label.cpp", '#include "Label.h"\n#include "Form.h"\n')
        write(root, "shell/drawing/TrigramDrawing.cpp", '#include "frmMDI.h"\n')
        write(root, "shell/frmMDI.h", "#pragma once\n")
        lines, read, ok = check(root, rooms + ["shell/drawing"], [rooms, ["shell/drawing", "shell/frame", "shell"]])
        text = "\n".join(lines)
        expect("a room including one above it fails", not ok)
        expect("the rooms and the file are named",
               "shell/controls stands below shell/frame but includes its headers:\n"
               "  shell/controls/Label.cpp:2 includes Form.h" in text)
        expect("a second order is checked too",
               "shell/drawing stands below shell but includes its headers:" in text)
        expect("an upward use alone is no cycle", "include each other's headers" not in text)

        lines, read, ok = check(root, rooms, [rooms + ["shell/drawing"]])
        expect("an order naming a folder not read fails", not ok and "shell/drawing" in lines[0])

    for failure in failures:
        print("FAIL:", failure)
    print("self-test:", "failed" if failures else "passed")
    return 1 if failures else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 3 or not os.path.isdir(argv[1]):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    words = argv[2:]
    starts = [i for i, word in enumerate(words) if word == "--order"]
    folders = words[:starts[0]] if starts else words
    orders = [words[a + 1:b] for a, b in zip(starts, starts[1:] + [len(words)])]
    if not folders or any(len(order) < 2 for order in orders):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lines, _, ok = check(argv[1], folders, orders)
    print("\n".join(lines))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
