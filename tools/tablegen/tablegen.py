#!/usr/bin/env python3
"""Generates the C++ record and table classes of namespace config from the table schema.

Reads every *.tables file of the schema folder (the format is described in
docs/table-schema.md): enumerations, tables with their columns in file order,
kind, key and key packing, block form, place (registered, nested in the rows of
another table, or made by no code), localised columns and hand-written halves,
and the nested-table lists of the rows that own tables. It writes, under the
output folder (the build tree's src/):

  config/<Enum>.h                   each enumeration with its core::EnumTraits names
  config/<Record>.h                 each record class (config/gen/<Record>Gen.h when
                                    the record has a hand-written half)
  config/<Record>Table.h            each table class (config/gen/<Record>TableGen.h
                                    when the table has a hand-written half)
  config/gen/<Record>.gen.cpp       the record's member descriptor, the table's
                                    constructor, Instance() and explicit instantiations,
                                    and the nested tables of an owning record
  config/Tables.h, config/gen/Tables.gen.cpp     the registry of registered tables
  config/gen/TableCatalogue.gen.cpp              what the schema says of every table

Usage:
  tablegen.py --schema DIR --wire-enums enums.proto --source-dir src/config --out DIR
  tablegen.py --schema DIR --wire-enums enums.proto --list-outputs --out DIR
Only the standard library is used. Files are rewritten only when their text changes.
"""

import argparse
import os
import re
import sys

PRIMITIVES = {
    "int32": "std::int32_t",
    "int64": "std::int64_t",
    "uint32": "std::uint32_t",
    "float": "float",
    "double": "double",
    "bool": "bool",
    "string": "std::string",
}
KEY_PRIMITIVES = {"int32", "int64", "uint32", "string"}
INT32_MIN = -(2 ** 31)
INT32_MAX = 2 ** 31 - 1

CPP_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t
class compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield
decltype default delete do double dynamic_cast else enum explicit export extern false float for friend
goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private
protected public register reinterpret_cast requires return short signed sizeof static static_assert
static_cast struct switch template this thread_local throw true try typedef typeid typename union
unsigned using virtual void volatile wchar_t while xor xor_eq
""".split())

# Members every generated record has; a column may not take these names.
RECORD_MEMBERS = {"GetKey", "CombineKey", "StaticClass", "GetClass", "KeyFactor1", "KeyFactor2"}
NEST_MEMBERS = {"GetNestPath", "GetNestTables", "SetNestTables", "Finish", "_nestTables"}


class SchemaError(Exception):
    pass


# --- model -----------------------------------------------------------------------------------


class Enum:
    def __init__(self, name, flags, where, comment):
        self.name = name
        self.flags = flags
        self.where = where
        self.comment = comment
        self.members = []  # (name, value)
        self.group = None


class Type:
    """A column type: a primitive, an enumeration, a list of either, or a list of arrays."""

    def __init__(self, base, list_depth):
        self.base = base  # primitive name or enumeration name
        self.list_depth = list_depth  # 0 scalar, 1 list<T>, 2 list<array<T>>

    def text(self):
        if self.list_depth == 0:
            return self.base
        if self.list_depth == 1:
            return "list<%s>" % self.base
        return "list<array<%s>>" % self.base


class Column:
    def __init__(self, name, type_, l10n, where):
        self.name = name
        self.type = type_
        self.l10n = l10n
        self.where = where


class Table:
    def __init__(self, record, where, comment):
        self.record = record
        self.where = where
        self.comment = comment
        self.kind = None  # "plain", "dict", "multi"
        self.keys = []  # one or two column names
        self.factors = None  # (factor1, factor2) of a two-part key
        self.block = False
        self.owner = None  # the record whose rows own this table
        self.unregistered = False
        self.hand_record = False
        self.hand_table = False
        self.hand_class = None  # the hand-written table class's own name, when not <Record>Table
        self.columns = []
        self.stored = []  # the table's own serialised members: (name, StoredType, where)
        self.group = None
        self.nest = None  # the Nest this record owns

    @property
    def table_class(self):
        return self.record + "Table"

    @property
    def cpp_class(self):
        """The C++ name of the final table class: <Record>Table, or the name a hand table
        gives with `hand table as Name` (its descriptor and catalogue still say <Record>Table)."""
        return self.hand_class or self.table_class

    @property
    def header(self):
        return "config/%s.h" % self.cpp_class

    @property
    def place(self):
        if self.owner:
            return "Nested"
        if self.unregistered:
            return "Unregistered"
        return "Registered"

    def column(self, name):
        for c in self.columns:
            if c.name == name:
                return c
        return None


class Nest:
    def __init__(self, owner, path, where):
        self.owner = owner
        self.path = path
        self.where = where
        self.entries = []  # (record name, accessor name, where)


class Schema:
    def __init__(self):
        self.enums = {}
        self.tables = {}
        self.nests = {}
        self.wire_enums = set()
        self.groups = []  # schema file stems in reading order

    def ordered_tables(self):
        return [t for g in self.groups for t in self.tables.values() if t.group == g]


# --- parsing ---------------------------------------------------------------------------------


def strip_comment(line):
    out = []
    quoted = False
    for ch in line:
        if ch == '"':
            quoted = not quoted
        if ch == "#" and not quoted:
            break
        out.append(ch)
    return "".join(out).rstrip()


def check_identifier(name, where, what):
    if not name.isidentifier():
        raise SchemaError("%s: %s %r is not an identifier" % (where, what, name))
    if name in CPP_KEYWORDS:
        raise SchemaError("%s: %s %r is a C++ keyword" % (where, what, name))


TYPE_RE = re.compile(r"^(?:list<(?:array<(\w+)>|(\w+))>|(\w+))$")
TWO_PART_RE = re.compile(
    r"^\(\s*(\w+)\s*,\s*(\w+)\s*\)\s*=\s*(\w+)\s*\*\s*(\d+)\s*\+\s*(\w+)(?:\s*\*\s*(\d+))?$")


def parse_type(text, where):
    m = TYPE_RE.match(text)
    if not m:
        raise SchemaError("%s: unknown type %r" % (where, text))
    if m.group(1):
        return Type(m.group(1), 2)
    if m.group(2):
        return Type(m.group(2), 1)
    return Type(m.group(3), 0)


class StoredType:
    """A table member's type: a column type, a map, or a secondary index of the table's keys."""

    def __init__(self, kind, key=None, value=None):
        self.kind = kind  # "column", "map", "smulti", "sdict"
        self.key = key  # Type (map, smulti, sdict key)
        self.value = value  # Type (column type or map value)


STORED_RE = re.compile(r"^(map|smulti|sdict)<(\w+)(?:,(\w+))?>$")


def parse_stored_type(text, where):
    m = STORED_RE.match(text)
    if not m:
        return StoredType("column", value=parse_type(text, where))
    kind, key, value = m.groups()
    if (kind == "map") != (value is not None):
        raise SchemaError("%s: map<K,V> names two types, smulti<K> and sdict<K> one" % where)
    return StoredType(kind, Type(key, 0), Type(value, 0) if value else None)


def parse_table_head(table, head_text, where):
    parts = [p.strip() for p in head_text.split(",")]
    # A two-part key spans the first comma: "dict (ID, Level) = ID * 1000 + Level".
    head = parts.pop(0)
    if head.startswith(("dict (", "multi (", "dict(", "multi(")):
        if not parts:
            raise SchemaError("%s: a two-part key needs two columns" % where)
        head = head + ", " + parts.pop(0)
    words = head.split(None, 1)
    kind = words[0]
    if kind == "plain":
        if len(words) > 1:
            raise SchemaError("%s: a plain table has no key" % where)
    elif kind in ("dict", "multi"):
        if len(words) < 2:
            raise SchemaError("%s: %s needs a key column" % (where, kind))
        key = words[1].strip()
        if key.startswith("("):
            m = TWO_PART_RE.match(key)
            if not m:
                raise SchemaError("%s: a two-part key reads (A, B) = A * F + B or (A, B) = A * F1 + B * F2"
                                  % where)
            a, b, fa, f1, fb, f2 = m.groups()
            if fa != a or fb != b:
                raise SchemaError("%s: the packing formula must name %s then %s" % (where, a, b))
            f1 = int(f1)
            f2 = int(f2) if f2 else 1
            if not (0 < f2 < f1 <= INT32_MAX) or f1 % f2 != 0:
                raise SchemaError("%s: the factors need 0 < F2 < F1 < 2^31 with F2 dividing F1" % where)
            table.keys = [a, b]
            table.factors = (f1, f2)
        else:
            check_identifier(key, where, "key column")
            table.keys = [key]
    else:
        raise SchemaError("%s: unknown table kind %r (plain, dict or multi)" % (where, kind))
    table.kind = kind
    for opt in parts:
        words = opt.split()
        if words == ["block"]:
            table.block = True
        elif words == ["unregistered"]:
            table.unregistered = True
        elif len(words) == 2 and words[0] == "nested":
            table.owner = words[1]
        elif words == ["hand", "record"]:
            table.hand_record = True
        elif words == ["hand", "table"]:
            table.hand_table = True
        elif len(words) == 4 and words[:3] == ["hand", "table", "as"]:
            check_identifier(words[3], where, "hand-written table class")
            table.hand_table = True
            table.hand_class = words[3]
        else:
            raise SchemaError("%s: unknown table option %r" % (where, opt))


def parse_file(schema, path):
    group = os.path.splitext(os.path.basename(path))[0]
    schema.groups.append(group)
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    current = None
    pending_comment = []
    for number, raw in enumerate(lines, 1):
        where = "%s:%d" % (os.path.basename(path), number)
        stripped = raw.strip()
        if stripped.startswith("#"):
            pending_comment.append(stripped[1:].strip())
            continue
        line = strip_comment(raw)
        if not line.strip():
            pending_comment = []
            continue
        indented = line[0] in " \t"
        words = line.split()
        if not indented:
            comment = [c for c in pending_comment if c]
            pending_comment = []
            if words[0] == "enum":
                if len(words) not in (2, 3) or (len(words) == 3 and words[2] != "flags"):
                    raise SchemaError("%s: an enumeration reads: enum NAME [flags]" % where)
                check_identifier(words[1], where, "enumeration")
                current = Enum(words[1], len(words) == 3, where, comment)
                current.group = group
                if current.name in schema.enums or current.name in schema.tables:
                    raise SchemaError("%s: %s is declared twice" % (where, current.name))
                schema.enums[current.name] = current
            elif words[0] == "table":
                m = re.match(r"^table\s+(\S+)\s*:\s*(.+)$", line)
                if not m:
                    raise SchemaError("%s: a table reads: table NAME : KIND [KEY] [, OPTION]..." % where)
                check_identifier(m.group(1), where, "table")
                current = Table(m.group(1), where, comment)
                current.group = group
                if current.record in schema.tables or current.record in schema.enums:
                    raise SchemaError("%s: %s is declared twice" % (where, current.record))
                parse_table_head(current, m.group(2), where)
                schema.tables[current.record] = current
            elif words[0] == "nests":
                m = re.match(r'^nests\s+(\w+)\s+"([^"]*)"$', line)
                if not m:
                    raise SchemaError('%s: a nest list reads: nests OWNER "PATH"' % where)
                current = Nest(m.group(1), m.group(2), where)
                if current.owner in schema.nests:
                    raise SchemaError("%s: a second nest list for %s" % (where, current.owner))
                schema.nests[current.owner] = current
            else:
                raise SchemaError("%s: expected enum, table or nests, found %r" % (where, words[0]))
            continue
        pending_comment = []
        if current is None:
            raise SchemaError("%s: an indented line outside a block" % where)
        if isinstance(current, Enum):
            if len(words) not in (1, 2):
                raise SchemaError("%s: an enumeration member reads: NAME [NUMBER]" % where)
            check_identifier(words[0], where, "member")
            if len(words) == 2:
                if not re.match(r"^-?\d+$", words[1]):
                    raise SchemaError("%s: %r is not a number" % (where, words[1]))
                value = int(words[1])
            else:
                value = current.members[-1][1] + 1 if current.members else 0
            if not INT32_MIN <= value <= INT32_MAX:
                raise SchemaError("%s: %d does not fit 32 bits" % (where, value))
            if any(n == words[0] for n, _ in current.members):
                raise SchemaError("%s: member %s is declared twice" % (where, words[0]))
            current.members.append((words[0], value))
        elif isinstance(current, Table) and words[0] == "stored":
            m = re.match(r"^\s+stored\s+(\S+)\s+(.+)$", line)
            if not m:
                raise SchemaError("%s: a stored member reads: stored NAME TYPE" % where)
            check_identifier(m.group(1), where, "stored member")
            if any(n == m.group(1) for n, _, _ in current.stored):
                raise SchemaError("%s: stored member %s is declared twice" % (where, m.group(1)))
            current.stored.append((m.group(1), parse_stored_type(m.group(2).replace(" ", ""), where), where))
        elif isinstance(current, Table):
            if current.stored:
                raise SchemaError("%s: columns come before the stored members" % where)
            if len(words) not in (2, 3) or (len(words) == 3 and words[2] != "l10n"):
                raise SchemaError("%s: a column reads: NAME TYPE [l10n]" % where)
            check_identifier(words[0], where, "column")
            if current.column(words[0]):
                raise SchemaError("%s: column %s is declared twice" % (where, words[0]))
            current.columns.append(Column(words[0], parse_type(words[1], where), len(words) == 3, where))
        else:
            if len(words) == 1:
                accessor = words[0] + "Table"
            elif len(words) == 3 and words[1] == "accessor":
                accessor = words[2]
            else:
                raise SchemaError("%s: a nested table reads: RECORD [accessor NAME]" % where)
            check_identifier(words[0], where, "nested table")
            check_identifier(accessor, where, "accessor")
            current.entries.append((words[0], accessor, where))


def read_wire_enums(path):
    with open(path, encoding="utf-8") as f:
        return set(re.findall(r"^enum\s+(\w+)", f.read(), re.M))


# --- checks ----------------------------------------------------------------------------------


def resolve(schema):
    for e in schema.enums.values():
        if not e.members:
            raise SchemaError("%s: enumeration %s has no members" % (e.where, e.name))
        if e.name in schema.wire_enums:
            raise SchemaError("%s: %s is also a wire enumeration" % (e.where, e.name))
    for t in schema.tables.values():
        if not t.columns:
            raise SchemaError("%s: table %s has no columns" % (t.where, t.record))
        for c in t.columns:
            base = c.type.base
            if base not in PRIMITIVES and base not in schema.enums and base not in schema.wire_enums:
                raise SchemaError("%s: unknown type %s" % (c.where, base))
            if c.type.list_depth and base == "bool":
                raise SchemaError("%s: lists of bool are not a column type" % c.where)
            if c.type.list_depth == 2 and base not in PRIMITIVES:
                raise SchemaError("%s: arrays hold numbers or text only" % c.where)
            if c.l10n and base != "string":
                raise SchemaError("%s: only text columns are localised" % c.where)
            if c.name == t.record:
                raise SchemaError("%s: a column may not be named like its record" % c.where)
            if c.name in RECORD_MEMBERS:
                raise SchemaError("%s: %s is a member every record has" % (c.where, c.name))
        for name, st, where in t.stored:
            types = [x for x in (st.key, st.value) if x is not None]
            for x in types:
                if x.base not in PRIMITIVES and x.base not in schema.enums and x.base not in schema.wire_enums:
                    raise SchemaError("%s: unknown type %s" % (where, x.base))
            if not t.block:
                raise SchemaError("%s: only a block table stores members of its own in its file" % where)
            if st.kind != "column" and (st.key.base in ("float", "double", "bool")):
                raise SchemaError("%s: %s cannot key a map" % (where, st.key.base))
        for k in t.keys:
            c = t.column(k)
            if c is None:
                raise SchemaError("%s: key column %s is not a column of %s" % (t.where, k, t.record))
            if c.type.list_depth:
                raise SchemaError("%s: key column %s is a list" % (t.where, k))
            if c.type.base not in KEY_PRIMITIVES and c.type.base not in schema.enums \
                    and c.type.base not in schema.wire_enums:
                raise SchemaError("%s: key column %s cannot be a key (%s)" % (t.where, k, c.type.base))
            if len(t.keys) == 2 and c.type.base not in ("int32",) and c.type.base in PRIMITIVES:
                raise SchemaError("%s: the parts of a two-part key are int32 or enumerations" % t.where)
        if t.block:
            if t.kind == "plain":
                raise SchemaError("%s: a block table needs a key" % t.where)
            if key_kind(schema, t) not in ("Int32", "Enum", "String"):
                raise SchemaError("%s: block keys are int32, enumerations, packed or text" % t.where)
        if t.owner and t.unregistered:
            raise SchemaError("%s: a nested table is never registered anyway" % t.where)
    for owner, nest in schema.nests.items():
        o = schema.tables.get(owner)
        if o is None:
            raise SchemaError("%s: nest owner %s is no table" % (nest.where, owner))
        if o.owner:
            raise SchemaError("%s: %s is itself nested" % (nest.where, owner))
        o.nest = nest
        seen = set()
        accessors = set()
        for record, accessor, where in nest.entries:
            t = schema.tables.get(record)
            if t is None:
                raise SchemaError("%s: %s is no table" % (where, record))
            if t.owner != owner:
                raise SchemaError("%s: %s is not marked nested %s" % (where, record, owner))
            if record in seen or accessor in accessors:
                raise SchemaError("%s: %s is listed twice" % (where, record))
            seen.add(record)
            accessors.add(accessor)
            if o.column(accessor) or accessor in RECORD_MEMBERS or accessor in NEST_MEMBERS:
                raise SchemaError("%s: accessor %s clashes with a member of %s" % (where, accessor, owner))
        for c in o.columns:
            if c.name in NEST_MEMBERS:
                raise SchemaError("%s: %s is a member of every nest owner" % (c.where, c.name))
        for name in re.findall(r"\{(\w*)\}", nest.path):
            c = o.column(name)
            if c is None or c.type.list_depth or c.type.base not in ("int32", "int64", "uint32", "string"):
                raise SchemaError("%s: {%s} names no number or text column of %s" % (nest.where, name, owner))
        if re.sub(r"\{\w*\}", "", nest.path).count("{") or "}" in re.sub(r"\{\w*\}", "", nest.path):
            raise SchemaError("%s: unbalanced braces in %r" % (nest.where, nest.path))
    for t in schema.tables.values():
        if t.owner:
            if t.owner not in schema.nests:
                raise SchemaError("%s: %s has no nest list" % (t.where, t.owner))
            if t.record not in [r for r, _, _ in schema.nests[t.owner].entries]:
                raise SchemaError("%s: %s is missing from the nest list of %s" % (t.where, t.record, t.owner))


def key_kind(schema, t):
    if t.kind == "plain":
        return "None"
    if len(t.keys) == 2:
        return "Int32"
    base = t.column(t.keys[0]).type.base
    if base in schema.enums or base in schema.wire_enums:
        return "Enum"
    return {"int32": "Int32", "int64": "Int64", "uint32": "UInt32", "string": "String"}[base]


def registry_order(names):
    """Registered tables ordered by name, compared character by character in lower case
    (digits before the underscore, the underscore before letters)."""
    return sorted(names, key=lambda n: n.lower())


# --- C++ helpers -----------------------------------------------------------------------------


def enum_cpp(schema, name):
    return ("config::" if name in schema.enums else "pbproto::") + name


def scalar_cpp(schema, base):
    return PRIMITIVES[base] if base in PRIMITIVES else enum_cpp(schema, base)


def type_cpp(schema, t):
    s = scalar_cpp(schema, t.base)
    for _ in range(t.list_depth):
        s = "std::vector<%s>" % s
    return s


def stored_cpp(schema, t, st):
    if st.kind == "column":
        return type_cpp(schema, st.value)
    key = scalar_cpp(schema, st.key.base)
    if st.kind == "map":
        return "std::unordered_map<%s, %s>" % (key, scalar_cpp(schema, st.value.base))
    cls = "data::SMultiDictionary" if st.kind == "smulti" else "data::SDictionary"
    return "%s<%s, config::%s, %s>" % (cls, key, t.record, key_cpp(schema, t))


def enum_value_cpp(v):
    return "(-2147483647 - 1)" if v == INT32_MIN else str(v)


def wrap(text, width=100):
    """Comment lines of at most `width` characters."""
    words = text.split()
    lines, cur = [], "//"
    for w in words:
        if len(cur) + 1 + len(w) > width:
            lines.append(cur)
            cur = "//"
        cur += " " + w
    lines.append(cur)
    return lines


def banner(source):
    return "// Generated by tools/tablegen from src/config/schema/%s.tables: do not edit." % source


def record_class(t):
    return t.record + "Gen" if t.hand_record else t.record


def table_gen_class(t):
    return t.table_class + "Gen" if t.hand_table else t.table_class


def record_header(t):
    return "config/gen/%sGen.h" % t.record if t.hand_record else "config/%s.h" % t.record


def table_header(t):
    return "config/gen/%sTableGen.h" % t.record if t.hand_table else "config/%sTable.h" % t.record


def key_cpp(schema, t):
    if len(t.keys) == 2:
        return "std::int32_t"
    return scalar_cpp(schema, t.column(t.keys[0]).type.base)


def table_base(schema, t):
    rec = "config::" + t.record
    if t.kind == "plain":
        return "data::Table<%s>" % rec
    tmpl = "data::TableDict" if t.kind == "dict" else "data::TableDictRepeatable"
    k = key_cpp(schema, t)
    if len(t.keys) == 2:
        k1 = scalar_cpp(schema, t.column(t.keys[0]).type.base)
        k2 = scalar_cpp(schema, t.column(t.keys[1]).type.base)
        return "%s<%s, %s, %s, %s>" % (tmpl, rec, k, k1, k2)
    return "%s<%s, %s>" % (tmpl, rec, k)


def instantiated_bases(schema, t):
    """The class template specialisations a table derives from, root first."""
    rec = "config::" + t.record
    out = ["data::Table<%s>" % rec]
    if t.kind == "plain":
        return out
    k = key_cpp(schema, t)
    out.append("data::%s<%s, %s>" % ("TableDictBase" if t.kind == "dict" else "TableDictRepeatableBase", rec, k))
    out.append(table_base(schema, t))
    return out


def block_base(schema, t):
    if not t.block:
        return None
    if key_kind(schema, t) == "String":
        return "config::StringBlockKey"
    return "config::Int32BlockKey<%s>" % key_cpp(schema, t)


def key_doc(t):
    if t.kind == "plain":
        return "name/value rows, no key"
    many = "several rows per key" if t.kind == "multi" else "one row per key"
    if len(t.keys) == 2:
        f1, f2 = t.factors
        formula = "%s * %d + %s" % (t.keys[0], f1, t.keys[1]) + (" * %d" % f2 if f2 != 1 else "")
        return "%s, the two-part key %s" % (many, formula)
    return "%s %s" % (many, t.keys[0])


def place_doc(t):
    if t.owner:
        return "nested in each %s row" % t.owner
    if t.unregistered:
        return "made by no code"
    return "registered as Tables::%s" % t.record


def nest_path_cpp(t):
    pieces = re.split(r"(\{\w*\})", t.nest.path)
    out = []
    for p in pieces:
        if not p:
            continue
        if p.startswith("{"):
            col = t.column(p[1:-1])
            out.append(col.name if col.type.base == "string" else "std::to_string(%s)" % col.name)
        else:
            out.append('"%s"' % p.replace("\\", "\\\\").replace('"', '\\"'))
    if not out:
        return "std::string()"
    if out[0].startswith('"'):
        out[0] = "std::string(%s)" % out[0]
    return " + ".join(out)


# --- emitters --------------------------------------------------------------------------------


def emit_enum(schema, e):
    out = [banner(e.group)]
    lines = e.comment or ["The table enumeration %s%s: a signed 32-bit value; a table cell may hold any" % (
        e.name, " (a bit set)" if e.flags else ""), "number, named or not."]
    out += ["// " + c for c in lines]
    out.append("//")
    example = e.members[1][0] if len(e.members) > 1 else e.members[0][0]
    out.append("//   config::%s v = config::%s::%s;" % (e.name, e.name, example))
    out.append("//   std::optional<std::string_view> name = core::EnumName(v);   // \"%s\"" % example)
    if e.flags:
        out.append("// A bit set: the operators combine and test members.")
    out.append("#pragma once")
    out.append("")
    out.append("#include <cstdint>")
    out.append("#include <string_view>")
    out.append("")
    out.append('#include "core/EnumTraits.h"')
    out.append("")
    out.append("namespace config {")
    out.append("")
    out.append("enum class %s : std::int32_t {" % e.name)
    for n, v in e.members:
        out.append("  %s = %s," % (n, enum_value_cpp(v)))
    out.append("};")
    if e.flags:
        n = e.name
        out.append("")
        for op in ("|", "&", "^"):
            out.append("constexpr %s operator%s(%s a, %s b) {" % (n, op, n, n))
            out.append("  return static_cast<%s>(static_cast<std::int32_t>(a) %s static_cast<std::int32_t>(b));" % (n, op))
            out.append("}")
            out.append("constexpr %s& operator%s=(%s& a, %s b) { return a = a %s b; }" % (n, op, n, n, op))
        out.append("constexpr %s operator~(%s a) { return static_cast<%s>(~static_cast<std::int32_t>(a)); }" % (n, n, n))
    out.append("")
    out.append("}  // namespace config")
    out.append("")
    out.append("template <>")
    out.append("struct core::EnumTraits<config::%s> {" % e.name)
    out.append('  static constexpr std::string_view Name = "%s";' % e.name)
    out.append("  static constexpr core::EnumMember<config::%s> Members[] = {" % e.name)
    for n, _ in e.members:
        out.append('      {"%s", config::%s::%s},' % (n, e.name, n))
    out.append("  };")
    out.append("};")
    return "\n".join(out) + "\n"


def includes_for_columns(schema, t):
    std = {"<cstdint>"}
    own = {'"data/BlockRows.h"', '"data/Record.h"'}
    for c in t.columns:
        if c.type.base == "string":
            std.add("<string>")
        if c.type.list_depth:
            std.add("<vector>")
        if c.type.base in schema.enums:
            own.add('"config/%s.h"' % c.type.base)
        elif c.type.base in schema.wire_enums:
            own.add('"net/messages/enums.pb.h"')
    if len(t.keys) == 2:
        own.add('"config/KeyCombine.h"')
    std.add("<memory>")
    own.add('"data/TableFwd.h"')
    if t.nest:
        std |= {"<memory>", "<string>", "<vector>"}
        own.add('"data/INest.h"')
    return std, own


def emit_record_header(schema, t):
    cls = record_class(t)
    out = [banner(t.group)]
    if t.hand_record:
        out.append("// The generated half of %s: its columns in file order, its key and its member" % t.record)
        out.append("// descriptor; the hand-written class config::%s (config/%s.h) derives from it." % (t.record, t.record))
    else:
        out += wrap("A row of the %s table (%s; %s)." % (t.record, key_doc(t), place_doc(t)))
        for c in t.comment:
            out.append("// " + c)
    if not t.hand_record:
        out.append("//")
        if t.kind == "plain":
            out.append("//   for (const config::%s& row : table.RawData()) { ... }" % t.record)
        elif t.kind == "dict":
            args = ", ".join(k[0].lower() + k[1:] for k in t.keys)
            out.append("//   const config::%s* row = table.Get(%s);   // null when no row has the key" % (t.record, args))
        else:
            args = ", ".join(k[0].lower() + k[1:] for k in t.keys)
            out.append("//   for (const config::%s* row : table.Get(%s)) { ... }   // the key's rows in file order" % (
                t.record, args))
    out.append("#pragma once")
    out.append("")
    std, own = includes_for_columns(schema, t)
    out += ["#include %s" % s for s in sorted(std)]
    out.append("")
    out += ["#include %s" % s for s in sorted(own)]
    out.append("")
    out.append("namespace config {")
    out.append("")
    if t.nest:
        for record, _, _ in t.nest.entries:
            out.append("class %sTable;" % record)
        out.append("")
    out.append("// A new, empty %s (the nested tables of a row and the catalogue make theirs so)." % t.table_class)
    out.append("std::shared_ptr<data::Table<>> Make%s();" % t.table_class)
    if t.nest:
        for record, _, _ in t.nest.entries:
            out.append("std::shared_ptr<data::Table<>> Make%sTable();" % record)
    out.append("")
    if t.hand_record:
        out.append("class %s;" % t.record)
        out.append("")
    bases = ["public data::Record"]
    if t.kind != "plain":
        k = key_cpp(schema, t)
        if len(t.keys) == 2:
            k1 = scalar_cpp(schema, t.column(t.keys[0]).type.base)
            k2 = scalar_cpp(schema, t.column(t.keys[1]).type.base)
            bases.append("public data::IKeyCombine<%s, %s, %s>" % (k, k1, k2))
            if t.kind == "multi":
                bases.append("public data::IKeyRepeatable<%s>" % k)
        elif t.kind == "dict":
            bases.append("public data::IKey<%s>" % k)
        else:
            bases.append("public data::IKeyRepeatable<%s>" % k)
    if t.nest:
        bases.append("public data::INest")
    out.append("class %s : %s {" % (cls, ", ".join(bases)))
    out.append(" public:")
    if t.nest:
        out.append("  // Creates one new object of each nested table, in the list's order.")
        out.append("  %s();" % cls)
        out.append("")
    for c in t.columns:
        cpp = type_cpp(schema, c.type)
        init = "" if c.type.list_depth or c.type.base == "string" else "{}"
        line = "  %s %s%s;" % (cpp, c.name, init)
        if c.l10n:
            line += "  // localised"
        out.append(line)
    out.append("")
    if t.kind != "plain":
        k = key_cpp(schema, t)
        if len(t.keys) == 2:
            a, b = t.keys
            f1, f2 = t.factors
            k1 = scalar_cpp(schema, t.column(a).type.base)
            k2 = scalar_cpp(schema, t.column(b).type.base)
            formula = "%s * %d + %s" % (a, f1, b) + (" * %d" % f2 if f2 != 1 else "")
            out.append("  // The key packs %s in wrapping 32-bit arithmetic; it names one" % formula)
            out.append("  // row only while %s%s stays below %d." % (b, " * %d" % f2 if f2 != 1 else "", f1))
            out.append("  static constexpr std::int32_t KeyFactor1 = %d;" % f1)
            out.append("  static constexpr std::int32_t KeyFactor2 = %d;" % f2)
            out.append("  std::int32_t GetKey() const { return CombineKey(%s, %s); }" % (a, b))
            out.append("  static constexpr std::int32_t CombineKey(%s %s, %s %s) {" % (k1, a, k2, b))
            out.append("    return config::CombineKey(%s, KeyFactor1, %s, KeyFactor2);"
                       % (cast_int32(schema, t.column(a), a), cast_int32(schema, t.column(b), b)))
            out.append("  }")
        else:
            ret = "const std::string&" if k == "std::string" else k
            out.append("  %s GetKey() const { return %s; }" % (ret, t.keys[0]))
        out.append("")
    if t.nest:
        out.append("  // The folder of the nested tables' files: \"%s\"." % t.nest.path)
        out.append("  std::string GetNestPath() const override;")
        out.append("  std::vector<std::shared_ptr<data::Table<>>> GetNestTables() override;")
        out.append("  // Uses the given (loaded) tables instead of the row's own.")
        out.append("  void SetNestTables(const std::vector<std::shared_ptr<data::Table<>>>& tables) override;")
        out.append("  void Finish() override;")
        out.append("")
        out.append("  // The nested tables by their place in the list: null when the table there is of")
        out.append("  // another class.")
        for record, accessor, _ in t.nest.entries:
            out.append("  config::%sTable* %s() const;" % (record, accessor))
        out.append("")
    out.append("  // Describes the class %s." % t.record)
    out.append("  static const data::ClassDesc& StaticClass();")
    out.append("  const data::ClassDesc& GetClass() const override;")
    if t.nest:
        out.append("")
        out.append(" protected:")
        out.append("  std::vector<std::shared_ptr<data::Table<>>> _nestTables;")
    out.append("};")
    out.append("")
    out.append("}  // namespace config")
    return "\n".join(out) + "\n"


def cast_int32(schema, col, name):
    if col.type.base in PRIMITIVES:
        return name
    return "static_cast<std::int32_t>(%s)" % name


def emit_table_header(schema, t):
    cls = table_gen_class(t)
    out = [banner(t.group)]
    if t.hand_table:
        out.append("// The generated half of %s: its kind, key and block form; the hand-written class" % t.table_class)
        out.append("// config::%s (config/%s.h) derives from it." % (t.cpp_class, t.cpp_class))
    else:
        out += wrap("The table of %s rows (%s%s; %s)." % (t.record, key_doc(t), ", block form" if t.block else "",
                                                          place_doc(t)))
        out.append("//")
        if t.place == "Registered":
            out.append("//   const config::%s& table = config::%s::Instance();" % (t.cpp_class, t.cpp_class))
        elif t.owner:
            out.append("//   const config::%s* table = %sRow.%s();" % (
                t.table_class, t.owner[0].lower() + t.owner[1:],
                [a for r, a, _ in schema.nests[t.owner].entries if r == t.record][0]))
        else:
            out.append("//   config::%s table;   // no code makes one" % t.table_class)
    out.append("#pragma once")
    out.append("")
    out.append("#include <cstdint>")
    std, own = set(), set()
    for _, st, _ in t.stored:
        for x in (st.key, st.value):
            if x is None:
                continue
            if x.base == "string":
                std.add("<string>")
            if x.list_depth:
                std.add("<vector>")
            if x.base in schema.enums:
                own.add('"config/%s.h"' % x.base)
            elif x.base in schema.wire_enums:
                own.add('"net/messages/enums.pb.h"')
        if st.kind == "map":
            std.add("<unordered_map>")
        if st.kind in ("smulti", "sdict"):
            own.add('"data/SDictionary.h"')
    out += ["#include %s" % x for x in sorted(std)]
    out.append("")
    out += ["#include %s" % x for x in sorted(own)]
    if t.block:
        out.append('#include "config/BlockKeys.h"')
    out.append('#include "config/%s.h"' % t.record)
    if t.kind == "plain":
        out.append('#include "data/Table.h"')
    elif t.kind == "dict":
        out.append('#include "data/TableDict.h"')
    else:
        out.append('#include "data/TableDictRepeatable.h"')
    out.append("")
    out.append("// Instantiated once, with the table's constructor.")
    for b in instantiated_bases(schema, t):
        out.append("extern template class %s;" % b)
    out.append("")
    out.append("namespace config {")
    out.append("")
    if t.hand_table and t.place == "Registered":
        out.append("class %s;" % t.cpp_class)
        out.append("")
    bases = ["public " + table_base(schema, t)]
    bb = block_base(schema, t)
    if bb:
        bases.append("public " + bb)
    out.append("class %s : %s {" % (cls, ", ".join(bases)))
    out.append(" public:")
    out.append("  %s();" % cls)
    out.append("  ~%s() override;" % cls)
    if t.stored:
        out.append("")
        out.append("  // The table's own members, stored in a block file after the key index, in this order.")
        for name, st, _ in t.stored:
            scalar = st.kind == "column" and not st.value.list_depth and st.value.base != "string"
            out.append("  %s %s%s;" % (stored_cpp(schema, t, st), name, "{}" if scalar else ""))
        out.append("")
        out.append("  const data::ClassDesc& GetTableClass() const override;")
    if t.place == "Registered":
        out.append("")
        out.append("  // The registry's object: Tables::Get().%s." % t.record)
        out.append("  static %s& Instance();" % t.cpp_class)
    out.append("};")
    out.append("")
    out.append("}  // namespace config")
    return "\n".join(out) + "\n"


def emit_source(schema, t):
    rec = record_class(t)
    tab = table_gen_class(t)
    out = [banner(t.group)]
    out.append('#include "%s"' % t.header)
    out.append("")
    out.append("#include <memory>")
    out.append("")
    out.append('#include "config/RecordColumns.h"')
    if t.place == "Registered":
        out.append('#include "config/Tables.h"')
    if t.nest:
        out.append("")
        out.append("#include <string>")
        out.append("#include <typeinfo>")
        out.append("")
        for record, _, _ in t.nest.entries:
            out.append('#include "%s"' % schema.tables[record].header)
    out.append("")
    for b in instantiated_bases(schema, t):
        out.append("template class %s;" % b)
    out.append("")
    out.append("namespace config {")
    out.append("")
    if t.nest:
        out.append("%s::%s() {" % (rec, rec))
        out.append("  _nestTables.reserve(%d);" % len(t.nest.entries))
        for record, _, _ in t.nest.entries:
            out.append("  _nestTables.push_back(config::Make%sTable());" % record)
        out.append("}")
        out.append("")
        out.append("std::string %s::GetNestPath() const { return %s; }" % (rec, nest_path_cpp(t)))
        out.append("")
        out.append("std::vector<std::shared_ptr<data::Table<>>> %s::GetNestTables() { return _nestTables; }" % rec)
        out.append("")
        out.append("void %s::SetNestTables(const std::vector<std::shared_ptr<data::Table<>>>& tables) {" % rec)
        out.append("  if (tables != _nestTables) _nestTables = tables;")
        out.append("}")
        out.append("")
        out.append("void %s::Finish() {}" % rec)
        out.append("")
        out.append("namespace detail_%s {" % t.record)
        out.append("template <class T>")
        out.append("T* NestAt(const std::vector<std::shared_ptr<data::Table<>>>& tables, std::size_t i) {")
        out.append("  data::Table<>* t = i < tables.size() ? tables[i].get() : nullptr;")
        out.append("  return t != nullptr && typeid(*t) == typeid(T) ? static_cast<T*>(t) : nullptr;")
        out.append("}")
        out.append("}  // namespace detail_%s" % t.record)
        out.append("")
        for i, (record, accessor, _) in enumerate(t.nest.entries):
            out.append("config::%sTable* %s::%s() const { return detail_%s::NestAt<config::%sTable>(_nestTables, %d); }"
                       % (record, rec, accessor, t.record, record, i))
        out.append("")
    out.append("const data::ClassDesc& %s::StaticClass() {" % rec)
    out.append("  using R = config::%s;" % rec)
    out.append("  static const config::RecordColumn kColumns[] = {")
    for c in t.columns:
        out.append('      {"%s", [](void* r) -> void* { return &config::RecordAt<R>(r).%s; }, &data::TypeOf<%s>, %s},'
                   % (c.name, c.name, type_cpp(schema, c.type), "true" if c.l10n else "false"))
    out.append("  };")
    out.append('  static const data::ClassDesc desc = config::MakeRecordClass(')
    out.append('      "%s", kColumns, []() -> std::unique_ptr<data::Record> { return std::make_unique<config::%s>(); }, %s,'
               % (t.record, t.record, "true" if t.nest else "false"))
    # The same columns read by code compiled for the record (a plain load's rows).
    out.append("      &data::CompiledRows<R%s>::kReader);" % "".join(", &R::%s" % c.name for c in t.columns))
    out.append("  return desc;")
    out.append("}")
    out.append("")
    out.append("const data::ClassDesc& %s::GetClass() const { return StaticClass(); }" % rec)
    out.append("")
    out.append("%s::%s() = default;" % (tab, tab))
    out.append("%s::~%s() = default;" % (tab, tab))
    if t.stored:
        out.append("")
        out.append("const data::ClassDesc& %s::GetTableClass() const {" % tab)
        out.append("  using T = config::%s;" % tab)
        out.append("  static const config::RecordColumn kMembers[] = {")
        for name, st, _ in t.stored:
            out.append('      {"%s", [](void* t) -> void* { return &config::TableAt<T>(t).%s; }, &data::TypeOf<%s>, false},'
                       % (name, name, stored_cpp(schema, t, st)))
        out.append("  };")
        out.append('  static const data::ClassDesc desc = config::MakeTableClass("%s", kMembers);' % t.table_class)
        out.append("  return desc;")
        out.append("}")
        out.append("")
    if t.place == "Registered":
        out.append("%s& %s::Instance() { return Tables::Get().%s; }" % (t.cpp_class, tab, t.record))
    out.append("")
    out.append("std::shared_ptr<data::Table<>> Make%s() { return std::make_shared<config::%s>(); }"
               % (t.table_class, t.cpp_class))
    out.append("")
    out.append("}  // namespace config")
    return "\n".join(out) + "\n"


def emit_tables_header(schema, registered):
    out = [banner("*")]
    out.append("// The registry of the game's data tables: one object of every registered table class, as a")
    out.append("// member named after its table (Tables::Get().Hero is the HeroTable), all created together on")
    out.append("// first use and kept for the process; AllTables and ClientTables list them in member order")
    out.append("// (names compared in lower case) for the loader. Include a table's own header to use it.")
    out.append("//")
    out.append("//   config::Tables& tables = config::Tables::Get();")
    out.append("//   data::TableManager::Instance().Init(tables.AllTables);")
    out.append("//   config::HeroTable& heroes = config::HeroTable::Instance();   // the same object as tables.Hero")
    out.append("#pragma once")
    out.append("")
    out.append("#include <cstddef>")
    out.append("#include <vector>")
    out.append("")
    out.append('#include "data/TableFwd.h"')
    out.append("")
    out.append("namespace config {")
    out.append("")
    for t in registered:
        out.append("class %s;" % t.cpp_class)
    out.append("")
    out.append("class Tables {")
    out.append(" public:")
    out.append("  static Tables& Get();")
    out.append("")
    out.append("  // The number of registered tables.")
    out.append("  static constexpr std::size_t Count = %d;" % len(registered))
    out.append("")
    out.append("  Tables(const Tables&) = delete;")
    out.append("  Tables& operator=(const Tables&) = delete;")
    out.append("")
    for t in registered:
        out.append("  %s& %s;" % (t.cpp_class, t.record))
    out.append("")
    out.append("  // Every table object, in member order.")
    out.append("  std::vector<data::Table<>*> AllTables;")
    out.append("  // The same objects in the same order.")
    out.append("  std::vector<data::Table<>*> ClientTables;")
    out.append("")
    out.append(" private:")
    out.append("  struct Storage;")
    out.append("  explicit Tables(Storage& storage);")
    out.append("};")
    out.append("")
    out.append("}  // namespace config")
    return "\n".join(out) + "\n"


def emit_tables_source(schema, registered):
    out = [banner("*")]
    out.append('#include "config/Tables.h"')
    out.append("")
    for t in registered:
        out.append('#include "%s"' % t.header)
    out.append("")
    out.append("namespace config {")
    out.append("")
    out.append("// The table objects, constructed in member order.")
    out.append("struct Tables::Storage {")
    for t in registered:
        out.append("  %s %s;" % (t.cpp_class, t.record))
    out.append("};")
    out.append("")
    out.append("Tables& Tables::Get() {")
    out.append("  // Created on first use and never destroyed: tables outlive every caller.")
    out.append("  static Storage* storage = new Storage();")
    out.append("  static Tables* tables = new Tables(*storage);")
    out.append("  return *tables;")
    out.append("}")
    out.append("")
    out.append("Tables::Tables(Storage& s)")
    inits = ["%s(s.%s)" % (t.record, t.record) for t in registered]
    out.append("    : " + ",\n      ".join(inits) + ",")
    out.append("      AllTables{")
    for t in registered:
        out.append("          &s.%s," % t.record)
    out.append("      },")
    out.append("      ClientTables(AllTables) {}")
    out.append("")
    out.append("}  // namespace config")
    return "\n".join(out) + "\n"


def emit_catalogue(schema, tables, registered):
    order = {t.record: i for i, t in enumerate(registered)}
    out = [banner("*")]
    out.append('#include "packing/TableCatalogue.h"')
    out.append("")
    out.append("#include <memory>")
    out.append("")
    for t in tables:
        out.append('#include "%s"' % t.header)
    out.append('#include "config/Tables.h"')
    out.append("")
    out.append("namespace config {")
    out.append("")
    out.append("namespace detail_TableCatalogue {")
    out.append("template <class T>")
    out.append("data::Table<>* InstanceOf() { return &T::Instance(); }")
    out.append("}  // namespace detail_TableCatalogue")
    out.append("")
    # Key parts are read through small functions per two-part record.
    for t in tables:
        if len(t.keys) == 2:
            a, b = t.keys
            out.append("static_assert(config::%s::KeyFactor1 == %d && config::%s::KeyFactor2 == %d);"
                       % (t.record, t.factors[0], t.record, t.factors[1]))
    out.append("")
    out.append("namespace detail_TableCatalogue {")
    for t in tables:
        if len(t.keys) == 2:
            a, b = t.keys
            out.append("void KeyParts_%s(const data::Record& row, std::int64_t& part1, std::int64_t& part2) {" % t.record)
            out.append("  const auto& r = static_cast<const config::%s&>(row);" % t.record)
            out.append("  part1 = static_cast<std::int64_t>(r.%s);" % a)
            out.append("  part2 = static_cast<std::int64_t>(r.%s);" % b)
            out.append("}")
    out.append("}  // namespace detail_TableCatalogue")
    out.append("")
    out.append("std::span<const TableInfo> TableCatalogue::All() {")
    out.append("  using namespace detail_TableCatalogue;")
    out.append("  static const TableInfo kTables[] = {")
    for t in tables:
        kind = {"plain": "TableKind::Plain", "dict": "TableKind::OneRowPerKey", "multi": "TableKind::RowsPerKey"}[t.kind]
        f1, f2 = t.factors if t.factors else (0, 0)
        nest_index = -1
        if t.owner:
            nest_index = [r for r, _, _ in schema.nests[t.owner].entries].index(t.record)
        fields = [
            '"%s"' % t.table_class,
            '"%s"' % t.record,
            '"%s"' % t.group,
            kind,
            "KeyKind::%s" % key_kind(schema, t),
            '"%s"' % ",".join(t.keys),
            str(f1),
            str(f2),
            "true" if t.block else "false",
            "TablePlace::%s" % t.place,
            '"%s"' % (t.owner or ""),
            str(nest_index),
            str(order.get(t.record, -1)),
            str(len(t.columns)),
            str(sum(1 for c in t.columns if c.l10n)),
            str(len(t.stored)),
            "true" if t.nest else "false",
            "&Make%s" % t.table_class,
            "&InstanceOf<config::%s>" % t.cpp_class if t.place == "Registered" else "nullptr",
            "&KeyParts_%s" % t.record if len(t.keys) == 2 else "nullptr",
        ]
        out.append("      {%s}," % ", ".join(fields))
    out.append("  };")
    out.append("  return kTables;")
    out.append("}")
    out.append("")
    out.append("}  // namespace config")
    return "\n".join(out) + "\n"


# --- driver ----------------------------------------------------------------------------------


def load(schema_dir, wire_enums_path):
    schema = Schema()
    schema.wire_enums = read_wire_enums(wire_enums_path)
    files = sorted(f for f in os.listdir(schema_dir) if f.endswith(".tables"))
    if not files:
        raise SchemaError("%s: no .tables files" % schema_dir)
    for f in files:
        parse_file(schema, os.path.join(schema_dir, f))
    resolve(schema)
    return schema


def outputs(schema):
    """(path relative to the output folder, producer) for every generated file."""
    out = []
    for e in schema.enums.values():
        out.append(("config/%s.h" % e.name, lambda e=e: emit_enum(schema, e)))
    tables = schema.ordered_tables()
    registered = [schema.tables[n] for n in registry_order([t.record for t in tables if t.place == "Registered"])]
    for t in tables:
        out.append((record_header(t), lambda t=t: emit_record_header(schema, t)))
        out.append((table_header(t), lambda t=t: emit_table_header(schema, t)))
        out.append(("config/gen/%s.gen.cpp" % t.record, lambda t=t: emit_source(schema, t)))
    out.append(("config/Tables.h", lambda: emit_tables_header(schema, registered)))
    out.append(("config/gen/Tables.gen.cpp", lambda: emit_tables_source(schema, registered)))
    out.append(("config/gen/TableCatalogue.gen.cpp", lambda: emit_catalogue(schema, tables, registered)))
    return out


def check_hand_written(schema, source_dir):
    """A hand-written half must exist exactly where the schema says one does, so that no
    hand-written header shadows a generated one."""
    for t in schema.tables.values():
        for hand, name in ((t.hand_record, t.record), (t.hand_table, t.cpp_class)):
            exists = os.path.exists(os.path.join(source_dir, name + ".h"))
            if hand and not exists:
                raise SchemaError("%s: %s is marked hand-written but %s/%s.h is missing"
                                  % (t.where, name, source_dir, name))
            if not hand and exists:
                raise SchemaError("%s: %s/%s.h exists but %s is generated (mark it hand %s)"
                                  % (t.where, source_dir, name, name, "record" if name == t.record else "table"))
    for e in schema.enums.values():
        if os.path.exists(os.path.join(source_dir, e.name + ".h")):
            raise SchemaError("%s: %s/%s.h would shadow the generated enumeration" % (e.where, source_dir, e.name))
    if os.path.exists(os.path.join(source_dir, "Tables.h")):
        raise SchemaError("%s/Tables.h would shadow the generated registry" % source_dir)


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    os.replace(tmp, path)
    return True


GENERATED_MARK = "// Generated by tools/tablegen"


def remove_stale(out, written):
    """Deletes files an earlier run generated that this schema no longer makes.

    A table that gains a hand-written half stops having a generated header of
    that name; a stale copy left in the build tree would shadow the hand-written
    one on the include path."""
    keep = {os.path.normpath(os.path.join(out, rel)) for rel in written}
    folders = {os.path.dirname(p) for p in keep}
    for folder in folders:
        if not os.path.isdir(folder):
            continue
        for name in os.listdir(folder):
            path = os.path.normpath(os.path.join(folder, name))
            if path in keep or not name.endswith((".h", ".cpp")):
                continue
            try:
                with open(path, encoding="utf-8") as f:
                    generated = f.read(len(GENERATED_MARK)) == GENERATED_MARK
            except (OSError, UnicodeDecodeError):
                continue
            if generated:
                os.remove(path)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--schema", required=True, help="folder of the *.tables files")
    ap.add_argument("--wire-enums", required=True, help="the .proto file of the wire enumerations")
    ap.add_argument("--source-dir", help="folder of the hand-written halves (checked when given)")
    ap.add_argument("--out", required=True, help="output root (the build tree's src/)")
    ap.add_argument("--list-outputs", action="store_true", help="print the generated paths, write nothing")
    ap.add_argument("--remove-stale", action="store_true",
                    help="with --list-outputs: also delete generated files the schema no longer makes")
    ap.add_argument("--stamp", help="a file touched after a successful run")
    args = ap.parse_args(argv)
    try:
        schema = load(args.schema, args.wire_enums)
        files = outputs(schema)
        if args.list_outputs:
            if args.remove_stale:
                remove_stale(args.out, [rel for rel, _ in files])
            sys.stdout.write(";".join(os.path.join(args.out, p).replace("\\", "/") for p, _ in files))
            return 0
        if args.source_dir:
            check_hand_written(schema, args.source_dir)
        for rel, produce in files:
            write_if_changed(os.path.join(args.out, rel), produce())
        remove_stale(args.out, [rel for rel, _ in files])
        if args.stamp:
            with open(args.stamp, "w") as f:
                f.write("")
    except SchemaError as e:
        sys.stderr.write("tablegen: %s\n" % e)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
