#!/usr/bin/env python3
"""Gives each source file the area headers of the host operations it names.

A file that calls operations (xt::calls::Name, or Name after `using namespace xt::calls`) includes
foundation/binding/calls/<area>.h for each area it calls; one that names operation tags (xt::op::Name)
includes xtapi/ops/<area>.h. The umbrella foundation/binding/binding.h is replaced by those headers
(plus foundation/binding/tables.h where the file uses the binding itself), so that a new operation
rebuilds only the files of its area. Run it on new or merged files; files already right are left alone.

    tools/binding/area_includes.py [--check] FILE...
With --check it changes nothing and lists the files it would change (exit status 1 if any).
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
UMBRELLA = '#include "foundation/binding/binding.h"'
TABLES = "foundation/binding/tables.h"
FAILURES = "foundation/binding/host_failures.h"
# Files that make the umbrella and the binding themselves.
OWN = {"foundation/binding/binding.h", "foundation/binding/binding.cpp", "foundation/binding/tables.h",
       "foundation/binding/host_call.h", "xtapi/operations.h", "xtapi/operation_tag.h"}


def operation_areas():
    areas, area = {}, None
    for line in (ROOT / "xtapi/operations.def").read_text().splitlines():
        marker = re.match(r"XT_AREA\((\w+)\)", line)
        if marker:
            area = marker.group(1)
        operation = re.match(r"XT_OP\([^,]+,\s*(\w+),", line)
        if operation:
            areas[operation.group(1)] = area
    return areas


def names_used(text, areas):
    calls = set(re.findall(r"xt::calls::(\w+)", text))
    if re.search(r"using namespace xt::calls\b", text):
        code = re.sub(r"//.*", "", text)
        calls |= {name for name in areas if re.search(r"(?<![\w:.>])" + name + r"\s*\(", code)}
    tags = set(re.findall(r"\bop::(\w+)", text))
    if re.search(r"using namespace (xt::)?op\b", text):
        code = re.sub(r"//.*", "", text)
        tags |= {name for name in areas if re.search(r"(?<![\w:.>])" + name + r"\b", code)}
    return {n for n in calls if n in areas}, {n for n in tags if n in areas}


def wanted_includes(text, areas):
    calls, tags = names_used(text, areas)
    wanted = {f"foundation/binding/calls/{areas[n]}.h" for n in calls}
    call_areas = {areas[n] for n in calls}
    if '#include "xtapi/operations.h"' not in text:
        wanted |= {f"xtapi/ops/{areas[n]}.h" for n in tags if areas[n] not in call_areas}
    if UMBRELLA in text:
        if re.search(r"\b(binding\(\)|checkRegistrationRecord|acquireRequestTables|acquireServices|Binding\b)", text):
            wanted.add(TABLES)
        if re.search(r"\b(HostFailureWatch|watched\(|noteHostFailure|reportHostResult|noteIfFailed)", text):
            wanted.add(FAILURES)
    return wanted


def sort_block(lines, at):
    """Sorts the block of quoted includes that holds line `at`, if it is one."""
    if not lines[at].startswith('#include "'):
        return
    start = end = at
    while start > 0 and lines[start - 1].startswith('#include "'):
        start -= 1
    while end + 1 < len(lines) and lines[end + 1].startswith('#include "'):
        end += 1
    lines[start:end + 1] = sorted(set(lines[start:end + 1]))


def rewrite(text, wanted):
    lines = text.split("\n")
    present = {m.group(1) for m in (re.match(r'#include "([^"]+)"', l) for l in lines) if m}
    missing = sorted(wanted - present)
    drop_umbrella = UMBRELLA in lines
    if not missing and not drop_umbrella:
        return text
    new = [f'#include "{h}"' for h in missing]
    if drop_umbrella:
        at = lines.index(UMBRELLA)
        lines[at:at + 1] = new
        if not new and 0 < at < len(lines) and lines[at - 1] == "" and lines[at] == "":
            del lines[at]  # the umbrella stood alone between blank lines
        new = []
        sort_block(lines, min(at, len(lines) - 1))
    quoted = [i for i, l in enumerate(lines) if l.startswith('#include "')]
    if new and quoted:
        # The last block of quoted includes is the project's; the new ones join it in order.
        lines[quoted[-1] + 1:quoted[-1] + 1] = new
        sort_block(lines, quoted[-1])
    elif new:
        last = max((i for i, l in enumerate(lines) if l.startswith("#include") or l.startswith("#pragma")), default=0)
        lines[last + 1:last + 1] = [""] + new
    text = "\n".join(lines)
    return text


def main(argv):
    check = "--check" in argv
    files = [a for a in argv if a != "--check"]
    areas = operation_areas()
    changed = []
    for name in files:
        path = pathlib.Path(name).resolve()
        if str(path.relative_to(ROOT)) in OWN:
            continue
        text = path.read_text()
        result = rewrite(text, wanted_includes(text, areas))
        if result != text:
            changed.append(name)
            if not check:
                path.write_text(result)
    for name in changed:
        print(name)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
