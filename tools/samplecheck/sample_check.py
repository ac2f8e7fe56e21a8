#!/usr/bin/env python3
"""The sample data's check: the tables under testdata/tables hold rows that play their readers.

  sample_check.py <tables folder> <source folder> <allowed list>

Fails (exit 1, one line per finding) on
  - misfit:      a data row with more or fewer cells than its header names (the table loader
                 refuses such rows, so what they hold never reaches a reader);
  - empty:       a table file with its header rows and no data row;
  - copies:      a table of two or more rows that are one row repeated under new keys;
  - placeholder: a table whose every row holds nothing past its key but blanks, zeros and
                 generated names ("Name3", "Item_12");
  - entry:       a season folder (Activity/<activity>-<turn>/) without its entry table
                 ActivitySystemUnlock.csv, through which the season is opened;
  - jump:        a jump id the client's code names (SystemJumpHelper::Jump with a number, a
                 jump constant, a jump parameter's built-in value) without its SystemJump row;
and on an allowed entry that no longer matches a finding, so that the allowed list only shrinks.

The allowed list holds one finding per line, "<kind> <subject>: <reason>" (the subject as the
finding prints it), with '#' comments; each entry carries the reason its table may stay so.
"""
import argparse
import csv
import os
import io
import pathlib
import re
import sys

HEADER_ROWS = 4
DEFINE_FIELD = "#tmpl"
ENTRY_TABLE = "ActivitySystemUnlock.csv"


def read_rows(path):
    """The header's cells and the data rows (row number, cells) as the table loader reads them."""
    text = path.read_bytes().decode("utf-8")
    if text.startswith("\ufeff"):
        text = text[1:]
    rows = list(csv.reader(io.StringIO(text, newline="")))
    if not rows:
        return [], []
    header = rows[0]
    define = header.index(DEFINE_FIELD) if DEFINE_FIELD in header else -1
    data = []
    for number, cells in enumerate(rows[HEADER_ROWS:], start=HEADER_ROWS + 1):
        if not cells:
            continue
        if 0 <= define < len(cells) and cells[define].startswith("#"):
            continue
        data.append((number, cells))
    return header, data


def is_placeholder(cell, column, table):
    text = cell.strip()
    if text in ("", "false", "False", "None"):
        return True
    if re.fullmatch(r"-?0+(\.0+)?([,|;]-?0+(\.0+)?)*", text):
        return True
    # A generated name: the table's or the column's name (or a generic word), a number after it.
    generated = re.fullmatch(r"([A-Za-z]+(?:[ _][A-Za-z]+)?)[ _]?\d+", text)
    if generated:
        names = {column.lstrip("#@$").lower(), table.lower(), "name", "desc", "text", "icon", "item", "test", "row"}
        return all(word.lower() in names for word in re.split(r"[ _]", generated.group(1)))
    return False


def table_findings(root):
    findings = []
    for path in sorted(root.rglob("*.csv")):
        rel = path.relative_to(root).as_posix()
        header, data = read_rows(path)
        for number, cells in data:
            if len(cells) != len(header):
                key = cells[0] if cells else ""
                findings.append(("misfit", f"{rel} {key}",
                                 f"row {number} has {len(cells)} cells where the header names {len(header)} columns"))
        fitting = [cells for _, cells in data if len(cells) == len(header)]
        if not data:
            findings.append(("empty", rel, "a header and no rows"))
        elif fitting and all(is_placeholder(c, header[i], path.stem)
                             for cells in fitting for i, c in enumerate(cells) if i > 0):
            findings.append(("placeholder", rel, f"{len(fitting)} rows of keys, blanks, zeros and generated names"))
        elif len(fitting) >= 2 and len({tuple(cells[1:]) for cells in fitting}) == 1:
            findings.append(("copies", rel, f"{len(fitting)} copies of one row"))
    activity = root / "Activity"
    if activity.is_dir():
        for folder in sorted(p for p in activity.iterdir() if p.is_dir()):
            if not (folder / ENTRY_TABLE).is_file():
                findings.append(("entry", f"Activity/{folder.name}", f"no {ENTRY_TABLE}"))
    return findings


JUMP_CALL = re.compile(r"SystemJumpHelper::Jump\(\s*[^,()]+,\s*(\d+)\s*\)")
JUMP_CONSTANT = re.compile(r"constexpr\s+std::int32_t\s+(k\w*Jump(?:Id|ID)?|\w+JumpId|\w+JumpID)\s*=\s*(\d+)\s*;")
JUMP_PARAMETER = re.compile(r"CP_FIELD\(std::int32_t,\s*(\w*Jump\w*),\s*(\d+)\)")


def code_jump_ids(src, tables):
    """Jump ids the production code names, with where: test beds and tests left out."""
    ids = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h", ".inc") or path.name.endswith("Test.cpp"):
            continue
        parts = path.relative_to(src).parts
        if "testing" in parts or "fuzz" in parts:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        where = path.relative_to(src).as_posix()
        for m in JUMP_CALL.finditer(text):
            ids.setdefault(int(m.group(1)), where)
        for m in JUMP_CONSTANT.finditer(text):
            ids.setdefault(int(m.group(2)), f"{where} {m.group(1)}")
        for m in JUMP_PARAMETER.finditer(text):
            ids.setdefault(int(sample_parameter(tables, m.group(1), m.group(2))), f"parameter {m.group(1)}")
    return ids


def sample_parameter(tables, name, default):
    path = tables / "ClientParameter.csv"
    if path.is_file():
        _, data = read_rows(path)
        for _, cells in data:
            if len(cells) >= 2 and cells[0] == name and re.fullmatch(r"\d+", cells[1].strip()):
                return cells[1].strip()
    return default


def jump_findings(tables, src):
    path = tables / "SystemJump.csv"
    rows = set()
    if path.is_file():
        _, data = read_rows(path)
        rows = {cells[0].strip() for _, cells in data if cells}
    return [("jump", str(i), f"no SystemJump row for the id named by {where}")
            for i, where in sorted(code_jump_ids(src, tables).items()) if str(i) not in rows]


def read_allowed(path):
    allowed = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        entry, sep, reason = line.partition(":")
        kind, _, subject = entry.strip().partition(" ")
        if not sep or not reason.strip() or not subject.strip():
            raise ValueError(f"{path.name} line {number}: want '<kind> <subject>: <reason>', got {line!r}")
        allowed[(kind, subject.strip())] = reason.strip()
    return allowed


def check(tables, src, allowed_path):
    """The lines to print and whether the check passes."""
    findings = table_findings(tables) + jump_findings(tables, src)
    allowed = read_allowed(allowed_path)
    lines = []
    seen = set()
    for kind, subject, what in findings:
        seen.add((kind, subject))
        if (kind, subject) not in allowed:
            lines.append(f"sample_check: {kind} {subject}: {what}")
    for kind, subject in sorted(set(allowed) - seen):
        lines.append(f"sample_check: {kind} {subject} is allowed in {allowed_path.name} but no longer found: "
                     "remove its entry")
    listed = sum(1 for f in findings if (f[0], f[1]) in allowed)
    lines.append(f"sample_check: {len(findings)} findings, {listed} of them allowed, "
                 f"{len(lines)} to mend")
    return lines, len(lines) == 1


def main(argv):
    parser = argparse.ArgumentParser(prog="sample_check", description="Checks that the sample tables play their readers.", formatter_class=lambda prog: argparse.HelpFormatter(prog, max_help_position=36, width=150))
    parser.add_argument("tables", help="the sample tables' folder (testdata/tables; no default)")
    parser.add_argument("src", help="the sources' folder whose readers and jump ids are read (src; no default)")
    parser.add_argument("allowed", help="the list of what is left, each with its reason (tools/samplecheck/allowed.txt; no default)")
    args = parser.parse_args(argv[1:])
    for name in ("tables", "src"):
        if not os.path.isdir(getattr(args, name)):
            parser.error(f"{name}: no folder {getattr(args, name)}")
    if not os.path.isfile(args.allowed):
        parser.error(f"allowed: no file {args.allowed}")
    lines, ok = check(pathlib.Path(args.tables), pathlib.Path(args.src), pathlib.Path(args.allowed))
    print("\n".join(lines))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
