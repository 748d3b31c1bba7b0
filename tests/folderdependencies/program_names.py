#!/usr/bin/env python3
"""The folders below and around the programs name none of them.

The shell (with its rooms), the journal, the core and the reading record know
the programs only through what each program registers (its descriptor and its
reading kind), so that a program is added or changed in its own folder alone.
The code of those folders, with its comments and string literals left out, must
not say a word that names a program (the build gives each program's words: its
folder's name, or for the I Ching program its windows' frmIChingSoftware...);
the check fails with each file and line that does.

  program_names.py <source root> --shared <folder> ... --names <word> ...
                                    checks the shared folders for the programs' words
  program_names.py --self-test      checks the checker on files it writes
"""

import os
import re
import sys
import tempfile

SOURCE_ENDINGS = (".h", ".cpp", ".h.in")
RAW_STRING = re.compile(r'R"([^(\s]{0,16})\(')


def code_only(text):
    """The text with comments and string and character literals blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("\n" * text.count("\n", i, end))
            i = end
            continue
        raw = RAW_STRING.match(text, i)
        if raw:
            close = ")" + raw.group(1) + '"'
            end = text.find(close, raw.end())
            end = n if end < 0 else end + len(close)
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
            continue
        c = text[i]
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append('""')
            i = j + 1
            continue
        if text.startswith("#include", i):
            # An include names a header, which the dependency check looks after.
            end = text.find("\n", i)
            i = n if end < 0 else end
            continue
        out.append(c)
        i += 1
    return "".join(out)


def names_pattern(names):
    return re.compile("|".join(re.escape(name) for name in names), re.IGNORECASE)


def findings(root, shared, names):
    found = []
    pattern = names_pattern(names)
    for folder in shared:
        base = os.path.join(root, folder)
        for dirpath, _, files in os.walk(base):
            for name in sorted(files):
                if not name.endswith(SOURCE_ENDINGS):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as source:
                    lines = code_only(source.read()).split("\n")
                for number, line in enumerate(lines, 1):
                    if pattern.search(line):
                        found.append("%s:%d: %s" % (os.path.relpath(path, root), number, line.strip()))
    return found


def check(root, shared, names):
    missing = [f for f in shared if not os.path.isdir(os.path.join(root, f))]
    if missing or not names:
        print("nothing to check: %s" % (", ".join(missing) + " not found" if missing else "no program names given"))
        return 1
    found = findings(root, shared, names)
    for line in found:
        print(line)
    print("%d lines name a program outside the programs' folders" % len(found))
    return 1 if found else 0


def self_test():
    cases = [
        ("a program's name in code", 'void f() { astrology::EnergyCycle c; }\n', 1),
        ("a window name in code", 'auto *w = new FrmIChingSoftwareMain(f);\n', 1),
        ("in a string, a comment, a block comment and a raw string",
         '// astrology\nQString a = "IChing Tarot"; /* numerology\n tarot */\n'
         'QString b = R"(tarot)";\nchar c = \'t\';\n', 0),
        ("an include", '#include "AstrologyRecord.h"\n', 0),
        ("code after a comment on the line before", '// tarot\nint numerology = 0;\n', 1),
        ("code in a room of the shell", 'int tarot = 0;\n', 1, "shell/frame"),
    ]
    failed = 0
    for title, text, expected, *folder in cases:
        with tempfile.TemporaryDirectory() as root:
            here = os.path.join(root, *(folder or ["shell"])[0].split("/"))
            os.makedirs(here)
            with open(os.path.join(here, "Case.cpp"), "w", encoding="utf-8") as out:
                out.write(text)
            got = len(findings(root, ["shell"], ["astrology", "numerology", "tarot", "frmIChingSoftware"]))
        print("%s: %s (%d found, %d expected)" % ("ok" if got == expected else "FAILED", title, got, expected))
        failed += got != expected
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) < 2 or "--shared" not in argv or "--names" not in argv:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    shared_at, names_at = argv.index("--shared"), argv.index("--names")
    if not shared_at < names_at:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    return check(argv[1], argv[shared_at + 1:names_at], argv[names_at + 1:])


if __name__ == "__main__":
    sys.exit(main(sys.argv))
