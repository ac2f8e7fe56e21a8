#!/usr/bin/env python3
"""The sample data's check: the tables under testdata/tables hold rows that play their readers.

  sample_check.py <tables folder> <source folder> <allowed list>

Fails (exit 1, one line per finding) on
  - misfit:      a data row with more or fewer cells than its header names (the table loader
                 refuses such rows, so what they hold never reaches a reader);
  - empty:       a table file with its header rows and no data row;
  - copies:      a table of two or more rows that are one row repeated under new keys;
  - placeholder: a table whose every row holds nothing but its key (the key columns its schema
                 under src/config/schema gives, else the first column), blanks, zeros and
                 generated names ("Name3", "Item_12");
  - entry:       a season folder (Activity/<activity>-<turn>/) without its entry table
                 ActivitySystemUnlock.csv, through which the season is opened;
  - kind:        a kind a table's readers branch on that no row of the table holds: a column of
                 an enumeration (of the schema or of the wire protocol) or a number column named
                 for a type, style, kind or mode, compared (==, !=, a case of a switch on the
                 column, a flag test) with a member or a number in a production file that
                 includes the table's header; a blank cell holds 0;
  - names:       a text column that shows a generated name ("Shop Name 1", "Desc 2") in a
                 filled table;
  - unread:      a name in a column of a wire protocol's enumeration: the table loader knows no
                 names of those and reads the cell as 0, so the table takes a number there;
  - jump:        a jump id the client's code names (a jump call with a number, whatever its
                 form: the jump helper, a home-then-jump, a hook or lambda named jump; a jump
                 constant; a jump parameter's sample or built-in value) or a sample row's jump
                 column names (SysJump of quest rows, ...) without its SystemJump row;
and on an allowed entry that no longer matches a finding, so that the allowed list only shrinks.

The allowed list holds one finding per line, "<kind> <subject>: <reason>" (the subject as the
finding prints it), with '#' comments; each entry carries the reason its table may stay so. A
reason that starts with "open:" is a gap whose rows are still to be written, not a reason to keep
it: the summary line counts them apart.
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


# A table's key in its schema: "table Name : dict ID", "multi Level", "dict (CampId, Slot) = ...".
SCHEMA_KEY = re.compile(r"^table\s+(\w+)\s*:\s*(?:dict|multi)\s+(\([^)]*\)|\w+)", re.MULTILINE)


def schema_keys(src):
    """The key columns of each table the schema files under src/config/schema declare."""
    keys = {}
    folder = src / "config" / "schema"
    if folder.is_dir():
        for path in sorted(folder.glob("*.tables")):
            for m in SCHEMA_KEY.finditer(path.read_text(encoding="utf-8")):
                keys[m.group(1)] = [k.strip() for k in m.group(2).strip("()").split(",") if k.strip()]
    return keys


def key_columns(header, keys):
    """The positions of the key columns in the header; the first column for a table the schema
    gives no key (or whose key the header lacks)."""
    names = [name.lstrip("#@$") for name in header]
    found = [names.index(k) for k in keys if k in names]
    return set(found) if found else {0}


# The schema's and the wire protocol's enumerations, and the schema's columns with their types.
SCHEMA_TABLE = re.compile(r"^table\s+(\w+)")
SCHEMA_ENUM = re.compile(r"^enum\s+(\w+)(\s+flags)?")
WIRE_ENUM = re.compile(r"\benum\s+(\w+)\s*\{([^}]*)\}")
WIRE_MEMBER = re.compile(r"(\w+)\s*=\s*(-?\d+)")
# A number column is a kind when its name says so (Type, SubType, Style, ShowType, Mode2, ...).
KIND_NAME = re.compile(r"(?:Type|Style|Kind|Mode)\d*$")
TEXT_NAME = re.compile(r"(?:Name|Desc|Title)\d*$")


class Schema:
    """What the schema files say of tables and enumerations: each table's columns and types, each
    enumeration's members (name to number) and which enumerations are bit sets."""

    def __init__(self, src):
        self.columns = {}
        self.l10n = {}
        self.enums = {}
        self.flags = set()
        # The wire protocol's enumerations the schema does not define: read from a cell by number only.
        self.unnamed = set()
        folder = src / "config" / "schema"
        for path in sorted(folder.glob("*.tables")) if folder.is_dir() else []:
            self._read_schema(path.read_text(encoding="utf-8"))
        wire = src / "net" / "messages"
        for path in sorted(wire.glob("*.proto")) if wire.is_dir() else []:
            for m in WIRE_ENUM.finditer(path.read_text(encoding="utf-8")):
                if m.group(1) not in self.enums:
                    self.unnamed.add(m.group(1))
                members = self.enums.setdefault(m.group(1), {})
                for member in WIRE_MEMBER.finditer(m.group(2)):
                    members.setdefault(member.group(1), int(member.group(2)))

    def _read_schema(self, text):
        table = enum = None
        number = -1
        for line in text.splitlines():
            line = line.split("#", 1)[0].rstrip()
            if not line:
                continue
            if not line.startswith((" ", "\t")):
                table = enum = None
                if m := SCHEMA_TABLE.match(line):
                    table = m.group(1)
                    self.columns[table] = {}
                    self.l10n[table] = set()
                elif m := SCHEMA_ENUM.match(line):
                    enum = m.group(1)
                    self.enums[enum] = {}
                    number = -1
                    if m.group(2):
                        self.flags.add(enum)
                continue
            parts = line.split()
            if table and len(parts) >= 2 and parts[0] != "stored":
                self.columns[table][parts[0]] = parts[1]
                if "l10n" in parts[2:]:
                    self.l10n[table].add(parts[0])
            elif enum:
                number = int(parts[1]) if len(parts) > 1 else number + 1
                self.enums[enum][parts[0]] = number

    def kind_columns(self, table):
        """The table's kind columns: column name to its enumeration (None for a number column)."""
        kinds = {}
        for column, type_ in self.columns.get(table, {}).items():
            base = re.sub(r"^list<(.*)>$", r"\1", type_)
            if base in self.enums:
                kinds[column] = base
            elif base == "int32" and KIND_NAME.search(column):
                kinds[column] = None
        return kinds


def production_files(src):
    """The production sources (tests, test beds, fuzzers, the sweeps and the local server left
    out) as (path under src, text without line comments)."""
    files = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h", ".inc") or path.name.endswith("Test.cpp"):
            continue
        parts = path.relative_to(src).parts
        if {"testing", "fuzz", "sweep", "devserver"} & set(parts):
            continue
        text = LINE_COMMENT.sub("", path.read_text(encoding="utf-8", errors="replace"))
        files.append((path.relative_to(src).as_posix(), text))
    return files


INCLUDE_TABLE = re.compile(r'#include\s+"config/(\w+?)(?:Table)?\.h"')
SWITCH = re.compile(r"switch\s*\(([^(){};]*(?:\([^(){};]*\))?[^(){};]*)\)\s*\{")


def switch_bodies(text, column):
    """The bodies of the switches on the column (a member access ending in .column or ->column)."""
    access = re.compile(r"(?:\.|->)" + column + r"\b")
    for m in SWITCH.finditer(text):
        if not access.search(m.group(1)):
            continue
        depth, i = 1, m.end()
        while i < len(text) and depth:
            depth += {"{": 1, "}": -1}.get(text[i], 0)
            i += 1
        yield text[m.end():i]


def branch_values(text, column, enum, is_flags):
    """The members (or numbers) the text compares the column with."""
    value = (r"(?:[\w:]*::)?" + enum + r"::(\w+)") if enum else r"(-?\d+)\b"
    access = r"(?:\.|->)" + column + r"\b(?:\(\))?"
    patterns = [access + r"\s*(?:==|!=)\s*(?:static_cast<[\w:]+>\()?" + value,
                value + r"\s*(?:==|!=)\s*[\w\[\]]*" + access]
    if is_flags:
        patterns.append(access + r"[^;]{0,40}?&\s*" + value)
    found = [m.group(1) for p in patterns for m in re.finditer(p, text)]
    for body in switch_bodies(text, column):
        found += re.findall(r"\bcase\s+" + value + r"\s*:", body)
    return found


def held_values(data, index, members, named=True):
    """The numbers a column's cells hold (a list cell's every entry; a blank cell holds 0, and so
    does a name when the column's enumeration has no names the loader knows)."""
    held = set()
    for _, cells in data:
        if index >= len(cells):
            continue
        entries = [e.strip() for e in re.split(r"[,;|]", cells[index])]
        for entry in entries or [""]:
            if not entry:
                held.add(0)
            elif re.fullmatch(r"-?\d+", entry):
                held.add(int(entry))
            elif not named:
                held.add(0)
            elif entry in members:
                held.add(members[entry])
    return held


def kind_findings(root, src):
    """Kinds a table's readers branch on that none of its rows (in every file of the table: a
    season's own copies included) holds. A reader that reads two tables with a column of one name
    and type (a bag's levels and its items, both with itemType) branches on whichever holds the
    kind, so the kind is missing only when none of them holds it."""
    schema = Schema(src)
    rows = {}
    for path in sorted(root.rglob("*.csv")):
        if path.stem in schema.columns:
            rows.setdefault(path.stem, []).append(read_rows(path))
    held_cache = {}

    enum_of = {(table, column): enum for table in rows for column, enum in schema.kind_columns(table).items()}

    def held(table, column, members):
        if (table, column) not in held_cache:
            values = set()
            for header, data in rows.get(table, []):
                names = [name.lstrip("#@$") for name in header]
                if column in names:
                    values |= held_values(data, names.index(column), members,
                                          enum_of.get((table, column)) not in schema.unnamed)
            held_cache[(table, column)] = values
        return held_cache[(table, column)]

    missing = {}
    for where, text in production_files(src):
        read = sorted({m.group(1) for m in INCLUDE_TABLE.finditer(text)} & set(rows))
        readers_of = {}
        for table in read:
            for column, enum in schema.kind_columns(table).items():
                readers_of.setdefault((column, enum), []).append(table)
        for (column, enum), tables in sorted(readers_of.items(), key=lambda kv: (kv[0][0], kv[0][1] or "")):
            members = schema.enums.get(enum, {}) if enum else {}
            for value in dict.fromkeys(branch_values(text, column, enum, enum in schema.flags)):
                if enum and value not in members:
                    continue
                number = members[value] if enum else int(value)
                if enum in schema.flags:
                    present = number == 0 or any(h & number for t in tables for h in held(t, column, members))
                else:
                    present = any(number in held(t, column, members) for t in tables)
                if present:
                    continue
                shown = f"{value} ({number})" if enum else value
                for table in tables:
                    missing.setdefault(f"{table}.{column}={value}",
                                       f"no row holds {shown}, on which {where} branches")
    return [("kind", subject, what) for subject, what in sorted(missing.items())]


def unread_findings(root, src):
    """Names in the columns of the wire protocol's enumerations, which the loader reads as 0."""
    schema = Schema(src)
    findings = []
    for path in sorted(root.rglob("*.csv")):
        columns = schema.columns.get(path.stem)
        if not columns:
            continue
        header, data = read_rows(path)
        names = [name.lstrip("#@$") for name in header]
        for column, type_ in columns.items():
            enum = re.sub(r"^list<(.*)>$", r"\1", type_)
            if enum not in schema.unnamed or column not in names:
                continue
            index = names.index(column)
            shown = sorted({e.strip() for _, cells in data if index < len(cells) for e in re.split(r"[,;|]", cells[index])
                            if e.strip() and not re.fullmatch(r"-?\d+", e.strip())})
            if shown:
                findings.append(("unread", f"{path.relative_to(root).as_posix()}.{column}",
                                 f"holds {', '.join(shown)}: names of {enum}, which the loader reads as 0; write the numbers"))
    return findings


def name_findings(root, src):
    """Text columns (named Name, Desc or Title, or marked l10n) that show generated names: the
    table's and the column's name and a number ("Shop Name 1"), or the column's ("Desc 2")."""
    schema = Schema(src)
    findings = []
    for path in sorted(root.rglob("*.csv")):
        rel = path.relative_to(root).as_posix()
        header, data = read_rows(path)
        texts = schema.l10n.get(path.stem, set())
        for i, name in enumerate(header):
            column = name.lstrip("#@$")
            if column not in texts and not TEXT_NAME.search(column):
                continue
            generated = re.compile(r"(?:" + re.escape(path.stem) + r"[ _])?" + re.escape(column) + r"[ _]?\d+",
                                   re.IGNORECASE)
            hits = [cells[i] for _, cells in data if i < len(cells) and generated.fullmatch(cells[i].strip())]
            if hits:
                findings.append(("names", f"{rel} {column}",
                                 f"{len(hits)} generated names (\"{hits[0]}\") where a player reads a name"))
    return findings


def table_findings(root, src=None):
    findings = []
    keys = schema_keys(src) if src else {}
    for path in sorted(root.rglob("*.csv")):
        rel = path.relative_to(root).as_posix()
        header, data = read_rows(path)
        keyed = key_columns(header, keys.get(path.stem, []))
        for number, cells in data:
            if len(cells) != len(header):
                key = cells[0] if cells else ""
                findings.append(("misfit", f"{rel} {key}",
                                 f"row {number} has {len(cells)} cells where the header names {len(header)} columns"))
        fitting = [cells for _, cells in data if len(cells) == len(header)]
        if not data:
            findings.append(("empty", rel, "a header and no rows"))
        elif fitting and all(is_placeholder(c, header[i], path.stem)
                             for cells in fitting for i, c in enumerate(cells) if i not in keyed):
            findings.append(("placeholder", rel, f"{len(fitting)} rows of keys, blanks, zeros and generated names"))
        elif len(fitting) >= 2 and len({tuple(c for i, c in enumerate(cells) if i not in keyed)
                                        for cells in fitting}) == 1:
            findings.append(("copies", rel, f"{len(fitting)} copies of one row"))
    activity = root / "Activity"
    if activity.is_dir():
        for folder in sorted(p for p in activity.iterdir() if p.is_dir()):
            if not (folder / ENTRY_TABLE).is_file():
                findings.append(("entry", f"Activity/{folder.name}", f"no {ENTRY_TABLE}"))
    return findings


# The calls that take a jump id: the jump helper, the battle exits' home-then-jump, the modes'
# jump once home, a screen's own forwarding helper (detail_<file>::Jump), and the hooks and
# lambdas named jump. The id is an integer literal among the call's arguments (a default of a
# choice, the base of "107 + race"); a literal after a comparison is a bound, not an id.
JUMP_CALL = re.compile(r"(?:SystemJumpHelper::Jump|\bdetail_\w+::Jump|\bHomeAndJump|\bJumpWhenMainDialogVisible"
                       r"|\bJumpOnceHome|\bjump)\s*\(([^;{}]*?)\)\s*[;,)]")
JUMP_LITERAL = re.compile(r"(?:^|[(,?:])\s*(\d+)\s*(?=$|[),:+])")
JUMP_CONSTANT = re.compile(r"constexpr\s+std::int32_t\s+(k\w*Jump(?:Id|ID)?|\w+JumpId|\w+JumpID)\s*=\s*(\d+)\s*;")
JUMP_PARAMETER = re.compile(r"CP_FIELD\((?:std::int32_t|CpIntArray),\s*(\w*(?:Jump|GameOverDamageGuide)\w*),\s*([^)]*)\)")
# Parameters that name the first of a run of jump ids: the hero seats' star-up jumps are the
# parameter plus the seat minus one, for the five seats.
JUMP_PARAMETER_RUNS = {"HeroSlotJumpStar": 5}
# Table columns that carry jump ids (quest, item, activity and camp part rows): any column named
# for a jump, outside the jump table itself.
JUMP_COLUMN = re.compile(r"[#@$]?\w*Jump\w*", re.IGNORECASE)
LINE_COMMENT = re.compile(r"//[^\n]*")


def numbers(text):
    return [int(n) for n in re.findall(r"-?\d+", text) if int(n) > 0]


def code_jump_ids(src, tables):
    """Jump ids the production code names, with where: test beds and tests left out."""
    ids = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h", ".inc") or path.name.endswith("Test.cpp"):
            continue
        parts = path.relative_to(src).parts
        if "testing" in parts or "fuzz" in parts:
            continue
        text = LINE_COMMENT.sub("", path.read_text(encoding="utf-8", errors="replace"))
        where = path.relative_to(src).as_posix()
        for m in JUMP_CALL.finditer(text):
            for literal in JUMP_LITERAL.finditer(m.group(1)):
                ids.setdefault(int(literal.group(1)), where)
        for m in JUMP_CONSTANT.finditer(text):
            ids.setdefault(int(m.group(2)), f"{where} {m.group(1)}")
        for m in JUMP_PARAMETER.finditer(text):
            name = m.group(1)
            for value in numbers(sample_parameter(tables, name, m.group(2))):
                for offset in range(JUMP_PARAMETER_RUNS.get(name, 1)):
                    ids.setdefault(value + offset, f"parameter {name}")
    return ids


def sample_parameter(tables, name, default):
    path = tables / "ClientParameter.csv"
    if path.is_file():
        _, data = read_rows(path)
        for _, cells in data:
            if len(cells) >= 2 and cells[0] == name and re.fullmatch(r"[\d,;| ]+", cells[1].strip()):
                return cells[1].strip()
    return default


def table_jump_ids(tables):
    """Jump ids the sample rows name in their jump columns, with the table and row key."""
    ids = {}
    for path in sorted(tables.rglob("*.csv")):
        if path.name == "SystemJump.csv":
            continue
        header, data = read_rows(path)
        columns = [i for i, name in enumerate(header) if JUMP_COLUMN.fullmatch(name.strip())]
        if not columns:
            continue
        rel = path.relative_to(tables).as_posix()
        for _, cells in data:
            for i in columns:
                if i < len(cells):
                    for value in numbers(cells[i]):
                        ids.setdefault(value, f"{rel} row {cells[0] if cells else ''} column {header[i]}")
    return ids


def jump_findings(tables, src):
    path = tables / "SystemJump.csv"
    rows = set()
    if path.is_file():
        _, data = read_rows(path)
        rows = {cells[0].strip() for _, cells in data if cells}
    named = code_jump_ids(src, tables)
    for value, where in table_jump_ids(tables).items():
        named.setdefault(value, where)
    return [("jump", str(i), f"no SystemJump row for the id named by {where}")
            for i, where in sorted(named.items()) if str(i) not in rows]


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
    findings = table_findings(tables, src)
    # A placeholder table's generated names are its placeholder finding, not a second one.
    placeholders = {subject for kind, subject, _ in findings if kind == "placeholder"}
    findings += [f for f in name_findings(tables, src) if f[1].split(" ")[0] not in placeholders]
    findings += unread_findings(tables, src) + kind_findings(tables, src) + jump_findings(tables, src)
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
    still_open = sum(1 for f in findings if allowed.get((f[0], f[1]), "").startswith("open:"))
    lines.append(f"sample_check: {len(findings)} findings, {listed} of them allowed ({still_open} still open: "
                 f"rows not written yet), {len(lines)} to mend")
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
