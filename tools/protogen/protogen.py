#!/usr/bin/env python3
"""Generates the C++ wire message classes of namespace pbproto from .proto files.

Reads the proto2 subset the protocol uses (package, import, enum, message with
required/optional/repeated fields of the scalar, string, bytes, enumeration and
message types, [default = ...]) and writes, for each file NAME.proto, the pair
NAME.pb.h / NAME.pb.cpp: plain classes with static field tables for the codec in
src/net/messages (Codec.h). It also writes the list of the files (the registry
source) and, on request, the PktType enumeration of the Request and Notify ids.

A comment line "// pbproto: KEY=VALUE ..." right before a message adds
hand-written parts to its class:
  base=CLASS      an extra base class (after pbproto::Message), may repeat
  include=HEADER  a header the class needs ("net/messages/IDirtyInfo.h"), may repeat
  pkttype         list the class in PktType although its name ends otherwise

Usage:
  protogen.py --out DIR --include-prefix net/messages --registry-symbol kSchemaFiles
              --registry-out DIR/registry.pb.cpp [--pkttype-out DIR/PktType.h] FILE.proto...
Only the standard library is used. Files are rewritten only when their text changes.
"""

import argparse
import os
import re
import struct
import sys

# --- hashing ---------------------------------------------------------------------


def get_hash32(text):
    """The 32-bit string hash of the client over UTF-16 code units (signed result)."""
    data = text.encode("utf-16-le")
    units = struct.unpack("<%dH" % (len(data) // 2), data)
    h1 = h2 = 0x15051505
    i = 0
    n = len(units)
    while i < n:
        h1 = ((h1 * 33) & 0xFFFFFFFF) ^ units[i]
        if i == n - 1:
            break
        h2 = ((h2 * 33) & 0xFFFFFFFF) ^ units[i + 1]
        i += 2
    result = (h1 + h2 * 0x5D588B65) & 0xFFFFFFFF
    return result - (1 << 32) if result & 0x80000000 else result


def message_id(name):
    return get_hash32(name) & 0xFFFF


def pkt_type_name(name):
    """"Game2048DecorationRequest" -> "GAME2048_DECORATION_REQUEST"."""
    out = []
    for i, c in enumerate(name):
        if i > 0 and c.isupper() and (name[i - 1].islower() or name[i - 1].isdigit()):
            out.append("_")
        out.append(c.upper())
    return "".join(out)


def role_of(name, travels=False):
    """The role by name; a class marked pkttype travels in frames whatever its suffix."""
    if travels:
        return "kNotify" if "Notify" in name else "kRequest"
    if name.endswith("Request"):
        return "kRequest"
    if name.endswith("Notify"):
        return "kNotify"
    if name.endswith(("Cast", "Rsp", "Call", "Resp", "Fetch")):
        return "kServerInternal"
    return "kRecord"


# --- parsing ---------------------------------------------------------------------


class SchemaError(Exception):
    pass


SCALARS = {
    "int32": ("std::int32_t", "kInt32"),
    "int64": ("std::int64_t", "kInt64"),
    "uint32": ("std::uint32_t", "kUInt32"),
    "uint64": ("std::uint64_t", "kUInt64"),
    "bool": ("bool", "kBool"),
    "float": ("float", "kFloat"),
    "double": ("double", "kDouble"),
    "string": ("std::string", "kString"),
    "bytes": ("std::string", "kBytes"),
}
UNSUPPORTED_SCALARS = {"sint32", "sint64", "fixed32", "fixed64", "sfixed32", "sfixed64"}

TOKEN_RE = re.compile(
    r"""
    (?P<ws>\s+)
  | (?P<directive>//[ \t]*pbproto:[^\n]*)
  | (?P<linecomment>//[^\n]*)
  | (?P<blockcomment>/\*.*?\*/)
  | (?P<string>"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*')
  | (?P<number>-?(?:0[xX][0-9a-fA-F]+|(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?))
  | (?P<ident>[A-Za-z_][A-Za-z0-9_.]*)
  | (?P<symbol>[{}\[\];=(),<>-])
    """,
    re.VERBOSE | re.DOTALL,
)


class Token:
    def __init__(self, kind, text, line):
        self.kind, self.text, self.line = kind, text, line

    def __repr__(self):
        return "%s %r (line %d)" % (self.kind, self.text, self.line)


def tokenize(text, path):
    tokens = []
    pos = 0
    line = 1
    while pos < len(text):
        m = TOKEN_RE.match(text, pos)
        if not m:
            raise SchemaError("%s:%d: unexpected character %r" % (path, line, text[pos]))
        kind = m.lastgroup
        value = m.group(kind)
        if kind == "directive":
            tokens.append(Token("directive", value.split("pbproto:", 1)[1].strip(), line))
        elif kind not in ("ws", "linecomment", "blockcomment"):
            tokens.append(Token(kind, value, line))
        line += value.count("\n")
        pos = m.end()
    return tokens


def unescape(literal, where):
    body = literal[1:-1]
    out = bytearray()
    i = 0
    simple = {"n": 10, "t": 9, "r": 13, "a": 7, "b": 8, "f": 12, "v": 11, "\\": 92, "'": 39, '"': 34, "?": 63}
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        i += 1
        if i >= len(body):
            raise SchemaError("%s: bad escape in %s" % (where, literal))
        c = body[i]
        if c in simple:
            out.append(simple[c])
            i += 1
        elif c in "xX":
            m = re.match(r"[0-9a-fA-F]{1,2}", body[i + 1:])
            if not m:
                raise SchemaError("%s: bad escape in %s" % (where, literal))
            out.append(int(m.group(0), 16))
            i += 1 + len(m.group(0))
        elif c in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i:])
            out.append(int(m.group(0), 8) & 0xFF)
            i += len(m.group(0))
        else:
            raise SchemaError("%s: unsupported escape \\%s" % (where, c))
    return bytes(out)


class Field:
    def __init__(self, label, type_name, name, number, default, line):
        self.label, self.type_name, self.name, self.number = label, type_name, name, number
        self.default = default  # (kind, text) as written, or None
        self.line = line
        self.kind = None  # "scalar", "enum", "message"
        self.target = None  # EnumDef or MessageDef
        self.cpp_name = name
        self.has_bit = None


class MessageDef:
    def __init__(self, name, line, directives):
        self.name, self.line = name, line
        self.fields = []
        self.bases = []
        self.includes = []
        self.pkttype = False
        self.file = None
        for d in directives:
            for item in d.split():
                key, _, value = item.partition("=")
                value = value.strip('"')
                if key == "base" and value:
                    self.bases.append(value)
                elif key == "include" and value:
                    self.includes.append(value)
                elif key == "pkttype" and not value:
                    self.pkttype = True
                else:
                    raise SchemaError("line %d: unknown pbproto directive %r" % (line, item))


class EnumDef:
    def __init__(self, name, line):
        self.name, self.line = name, line
        self.values = []  # (name, number)
        self.allow_alias = False
        self.file = None


class ProtoFile:
    def __init__(self, path):
        self.path = path
        self.name = os.path.basename(path)
        self.stem = os.path.splitext(self.name)[0]
        self.ident = re.sub(r"[^A-Za-z0-9_]", "_", self.stem)
        self.package = None
        self.imports = []
        self.messages = []
        self.enums = []
        self.speed = False  # option optimize_for = SPEED: per-class encoders as well



class Parser:
    def __init__(self, path):
        self.path = path
        with open(path, encoding="utf-8") as f:
            self.tokens = tokenize(f.read(), path)
        self.i = 0
        self.pending_directives = []

    def error(self, message, token=None):
        token = token or (self.tokens[self.i] if self.i < len(self.tokens) else None)
        line = token.line if token else "end"
        return SchemaError("%s:%s: %s" % (self.path, line, message))

    def peek(self):
        while self.i < len(self.tokens) and self.tokens[self.i].kind == "directive":
            self.pending_directives.append(self.tokens[self.i].text)
            self.i += 1
        return self.tokens[self.i] if self.i < len(self.tokens) else None

    def next(self):
        t = self.peek()
        if t is None:
            raise self.error("unexpected end of file")
        self.i += 1
        return t

    def expect(self, text):
        t = self.next()
        if t.text != text:
            raise self.error("expected %r, found %r" % (text, t.text), t)
        return t

    def ident(self):
        t = self.next()
        if t.kind != "ident":
            raise self.error("expected a name, found %r" % t.text, t)
        return t

    def constant(self):
        t = self.next()
        if t.text == "-":
            n = self.next()
            if n.kind not in ("number", "ident"):
                raise self.error("expected a number after '-'", n)
            return ("number" if n.kind == "number" else "ident", "-" + n.text)
        if t.kind in ("number", "string", "ident"):
            return (t.kind, t.text)
        raise self.error("expected a constant, found %r" % t.text, t)

    def parse(self):
        pf = ProtoFile(self.path)
        t = self.peek()
        if t is None or t.text != "syntax":
            raise self.error('the file must start with syntax = "proto2";')
        self.next()
        self.expect("=")
        s = self.next()
        if s.kind != "string" or unescape(s.text, self.path) != b"proto2":
            raise self.error('only syntax "proto2" is supported', s)
        self.expect(";")
        while self.peek() is not None:
            t = self.next()
            if t.text == "package":
                if pf.package is not None:
                    raise self.error("second package statement", t)
                pf.package = self.ident().text
                self.expect(";")
            elif t.text == "import":
                s = self.next()
                if s.kind != "string":
                    raise self.error("expected a file name", s)
                pf.imports.append(unescape(s.text, self.path).decode("utf-8"))
                self.expect(";")
            elif t.text == "option":
                name = self.ident().text
                self.expect("=")
                value = self.constant()
                self.expect(";")
                if name == "optimize_for":
                    pf.speed = value[1] == "SPEED"
            elif t.text == "message":
                directives, self.pending_directives = self.pending_directives, []
                pf.messages.append(self.message(directives))
                if self.pending_directives:
                    raise self.error("a pbproto directive stands inside message %s" % pf.messages[-1].name)
            elif self.pending_directives:
                raise self.error("a pbproto directive must stand right before a message", t)
            elif t.text == "enum":
                pf.enums.append(self.enum())
            elif t.text == ";":
                pass
            else:
                raise self.error("unexpected %r" % t.text, t)
        if pf.package is None:
            raise self.error("missing package statement")
        return pf

    def enum(self):
        name = self.ident()
        e = EnumDef(name.text, name.line)
        self.expect("{")
        while True:
            t = self.next()
            if t.text == "}":
                break
            if t.text == ";":
                continue
            if t.text == "option":
                opt = self.ident().text
                self.expect("=")
                value = self.constant()
                self.expect(";")
                if opt == "allow_alias" and value[1] == "true":
                    e.allow_alias = True
                else:
                    raise self.error("unsupported enum option %s" % opt, t)
                continue
            if t.kind != "ident":
                raise self.error("expected an enumeration value, found %r" % t.text, t)
            self.expect("=")
            kind, text = self.constant()
            if kind != "number" or not re.fullmatch(r"-?(0[xX][0-9a-fA-F]+|\d+)", text):
                raise self.error("an enumeration value needs an integer", t)
            number = int(text, 0)
            if not -(1 << 31) <= number < (1 << 31):
                raise self.error("value %d of %s does not fit in int32" % (number, t.text), t)
            if self.peek().text == "[":
                raise self.error("options on enumeration values are not supported", t)
            self.expect(";")
            e.values.append((t.text, number))
        if not e.values:
            raise self.error("enumeration %s has no values" % e.name, name)
        return e

    def message(self, directives):
        name = self.ident()
        m = MessageDef(name.text, name.line, directives)
        self.expect("{")
        while True:
            t = self.next()
            if t.text == "}":
                break
            if t.text == ";":
                continue
            if t.text in ("message", "enum", "oneof", "extensions", "extend", "group", "map", "reserved", "option"):
                raise self.error("%s inside a message is not supported" % t.text, t)
            if t.text not in ("required", "optional", "repeated"):
                raise self.error("a field needs required, optional or repeated, found %r" % t.text, t)
            label = t.text
            type_name = self.ident().text
            if type_name in UNSUPPORTED_SCALARS:
                raise self.error("type %s is not used by the protocol and not supported" % type_name, t)
            fname = self.ident()
            self.expect("=")
            num = self.next()
            if num.kind != "number" or not num.text.isdigit():
                raise self.error("expected a field number", num)
            default = None
            if self.peek().text == "[":
                self.next()
                while True:
                    opt = self.ident()
                    self.expect("=")
                    value = self.constant()
                    if opt.text == "default":
                        default = value
                    elif opt.text == "packed":
                        raise self.error("repeated fields are never packed", opt)
                    else:
                        raise self.error("unsupported field option %s" % opt.text, opt)
                    sep = self.next()
                    if sep.text == "]":
                        break
                    if sep.text != ",":
                        raise self.error("expected ',' or ']'", sep)
            self.expect(";")
            m.fields.append(Field(label, type_name, fname.text, int(num.text), default, fname.line))
        return m


# --- checking --------------------------------------------------------------------

CPP_KEYWORDS = set(
    """alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t
    class compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield
    decltype default delete do double dynamic_cast else enum explicit export extern false float for friend
    goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private
    protected public register reinterpret_cast requires return short signed sizeof static static_assert
    static_cast struct switch template this thread_local throw true try typedef typeid typename union
    unsigned using virtual void volatile wchar_t while xor xor_eq NULL EOF""".split()
)
RESERVED_MEMBERS = {"kDescriptor", "kFields", "TypeName", "GetDescriptor", "UnknownFields", "MutableUnknownFields",
                    "m_hasBits"}


def parse_int(text):
    return int(text, 0)


def check_schema(files):
    package = files[0].package
    for f in files:
        if f.package != package:
            raise SchemaError("%s: package %s differs from %s" % (f.path, f.package, package))
    types = {}
    enum_value_owner = {}
    by_name = {f.name: f for f in files}
    for f in files:
        for imp in f.imports:
            if os.path.basename(imp) not in by_name:
                raise SchemaError("%s: import %s is not among the input files" % (f.path, imp))
        for d in f.enums + f.messages:
            d.file = f
            if d.name in types:
                raise SchemaError("%s:%d: %s is defined twice" % (f.path, d.line, d.name))
            types[d.name] = d
    for f in files:
        for e in f.enums:
            numbers = set()
            for vname, number in e.values:
                if vname in enum_value_owner or vname in types:
                    raise SchemaError("%s:%d: enumeration value %s of %s clashes with %s (values share the package "
                                      "scope)" % (f.path, e.line, vname, e.name, enum_value_owner.get(vname, vname)))
                enum_value_owner[vname] = e.name
                if number in numbers and not e.allow_alias:
                    raise SchemaError("%s:%d: %s repeats the number %d" % (f.path, e.line, e.name, number))
                numbers.add(number)
    for f in files:
        visible = {f.name} | {os.path.basename(i) for i in f.imports}
        for m in f.messages:
            numbers, names = set(), set()
            bit = 0
            for fld in m.fields:
                where = "%s:%d" % (f.path, fld.line)
                if not 1 <= fld.number <= (1 << 29) - 1 or 19000 <= fld.number <= 19999:
                    raise SchemaError("%s: field number %d is not allowed" % (where, fld.number))
                if fld.number in numbers:
                    raise SchemaError("%s: field number %d used twice in %s" % (where, fld.number, m.name))
                if fld.name in names:
                    raise SchemaError("%s: field name %s used twice in %s" % (where, fld.name, m.name))
                numbers.add(fld.number)
                names.add(fld.name)
                tname = fld.type_name
                if tname.startswith(package + "."):
                    tname = tname[len(package) + 1:]
                if tname in SCALARS:
                    fld.kind = "scalar"
                elif tname in types:
                    fld.target = types[tname]
                    fld.kind = "enum" if isinstance(fld.target, EnumDef) else "message"
                    if fld.target.file.name not in visible:
                        raise SchemaError("%s: %s is defined in %s, which %s does not import"
                                          % (where, tname, fld.target.file.name, f.name))
                else:
                    raise SchemaError("%s: unknown type %s" % (where, fld.type_name))
                fld.type_name = tname
                if fld.default is not None:
                    if fld.label == "repeated" or fld.kind == "message":
                        raise SchemaError("%s: a default is allowed on scalar and enumeration fields only" % where)
                    check_default(fld, where)
                if fld.label == "optional" and fld.kind != "message":
                    fld.has_bit = bit
                    bit += 1
            m.fields.sort(key=lambda x: x.number)
            assign_cpp_names(m, f)
    return types


def check_default(fld, where):
    kind, text = fld.default
    t = fld.type_name
    if fld.kind == "enum":
        if kind != "ident" or text not in [v for v, _ in fld.target.values]:
            raise SchemaError("%s: default %s is no value of %s" % (where, text, t))
    elif t in ("string", "bytes"):
        if kind != "string":
            raise SchemaError("%s: a string default must be quoted" % where)
    elif t == "bool":
        if text not in ("true", "false"):
            raise SchemaError("%s: a bool default is true or false" % where)
    elif t in ("float", "double"):
        if kind == "ident" and text.lstrip("-") not in ("inf", "nan"):
            raise SchemaError("%s: bad floating-point default %s" % (where, text))
    else:
        if kind != "number" or not re.fullmatch(r"-?(0[xX][0-9a-fA-F]+|\d+)", text):
            raise SchemaError("%s: an integer default is needed" % where)
        v = parse_int(text)
        lo, hi = {"int32": (-(1 << 31), (1 << 31) - 1), "int64": (-(1 << 63), (1 << 63) - 1),
                  "uint32": (0, (1 << 32) - 1), "uint64": (0, (1 << 64) - 1)}[t]
        if not lo <= v <= hi:
            raise SchemaError("%s: default %s does not fit %s" % (where, text, t))


def assign_cpp_names(m, f):
    used = set(RESERVED_MEMBERS) | {m.name}
    for fld in m.fields:
        name = fld.name
        if name in CPP_KEYWORDS or name in used:
            name += "_"
        fld.cpp_name = name
    members = {}
    for fld in m.fields:
        names = [fld.cpp_name]
        if fld.label == "optional":
            names += ["Set" + fld.name, "ShouldSerialize" + fld.name, "Reset" + fld.name]
            if fld.kind != "message":
                names.append("m_" + fld.name)
        for n in names:
            if n in members or n in RESERVED_MEMBERS or n == m.name:
                raise SchemaError("%s:%d: member %s of %s clashes with another member" % (f.path, fld.line, n, m.name))
            members[n] = fld


# --- C++ output ------------------------------------------------------------------


# C++ namespace of the package being generated (one package per run).
NS = "pbproto"


def cpp_type(fld):
    if fld.kind == "scalar":
        return SCALARS[fld.type_name][0]
    return "::%s::%s" % (NS, fld.type_name)


def field_type_enum(fld):
    if fld.kind == "scalar":
        return SCALARS[fld.type_name][1]
    return "kEnum" if fld.kind == "enum" else "kMessage"


def cpp_string_literal(data):
    out = ['"']
    for b in data:
        c = chr(b)
        if c == '"' or c == "\\":
            out.append("\\" + c)
        elif 32 <= b < 127 and c != "?":
            out.append(c)
        else:
            out.append("\\%03o" % b)
    out.append('"')
    return "".join(out)


def default_value(fld):
    """(C++ initializer text or None, 64-bit default bits, default string bytes or None)."""
    t = fld.type_name
    d = fld.default
    if fld.kind == "enum":
        if d is None:
            return None, 0, None
        number = dict(fld.target.values)[d[1]]
        return "::%s::%s::%s" % (NS, fld.target.name, d[1]), number & 0xFFFFFFFF, None
    if t in ("string", "bytes"):
        data = unescape(d[1], fld.name) if d is not None else b""
        return (cpp_string_literal(data) + ", %d" % len(data)) if data else None, 0, data
    if d is None:
        return None, 0, None
    text = d[1]
    if t == "bool":
        return ("true" if text == "true" else None), (1 if text == "true" else 0), None
    if t in ("float", "double"):
        v = float(text)
        if t == "float":
            bits = struct.unpack("<I", struct.pack("<f", v))[0]
            v32 = struct.unpack("<f", struct.pack("<I", bits))[0]
            lit = float_literal(v32, "float", "%.9g")
        else:
            bits = struct.unpack("<Q", struct.pack("<d", v))[0]
            lit = float_literal(v, "double", "%.17g")
        return (lit if bits != 0 else None), bits, None
    v = parse_int(text)
    bits = v & (0xFFFFFFFF if t in ("int32", "uint32") else 0xFFFFFFFFFFFFFFFF)
    if v == 0:
        return None, 0, None
    if t == "int64" and v == -(1 << 63):
        lit = "std::numeric_limits<std::int64_t>::min()"
    elif t == "int32" and v == -(1 << 31):
        lit = "std::numeric_limits<std::int32_t>::min()"
    else:
        lit = str(v) + {"int32": "", "int64": "LL", "uint32": "u", "uint64": "ULL"}[t]
    return lit, bits, None


def float_literal(v, ctype, fmt):
    if v != v:
        return "std::numeric_limits<%s>::quiet_NaN()" % ctype
    if v in (float("inf"), float("-inf")):
        return ("-" if v < 0 else "") + "std::numeric_limits<%s>::infinity()" % ctype
    text = fmt % v
    if not re.search(r"[.eE]", text):
        text += ".0"
    return text + ("f" if ctype == "float" else "")


def header_name(prefix, pf):
    return "%s/%s.pb.h" % (prefix, pf.stem) if prefix else "%s.pb.h" % pf.stem


def namespace_of(package):
    return package.replace(".", "::")


def generate_header(pf, prefix, by_file):
    ns = namespace_of(pf.package)
    out = []
    w = out.append
    w("// Generated by tools/protogen from %s: do not edit." % pf.name)
    w("#pragma once")
    w("")
    w("#include <cstdint>")
    w("#include <limits>")
    w("#include <string>")
    w("#include <string_view>")
    w("#include <utility>")
    w("#include <vector>")
    w("")
    w('#include "net/messages/Message.h"')
    for imp in pf.imports:
        w('#include "%s"' % header_name(prefix, by_file[os.path.basename(imp)]))
    includes = []
    for m in pf.messages:
        for inc in m.includes:
            if inc not in includes:
                includes.append(inc)
    for inc in includes:
        w('#include "%s"' % inc)
    w("")
    w("namespace %s {" % ns)
    w("")
    if pf.enums:
        w("namespace detail {")
        for e in pf.enums:
            w("extern const ::pbproto::EnumDescriptor kEnum_%s;" % e.name)
        w("}  // namespace detail")
        w("")
    for e in pf.enums:
        w("enum class %s : std::int32_t {" % e.name)
        for vname, number in e.values:
            w("  %s = %d," % (vname, number))
        w("};")
        w("inline const ::pbproto::EnumDescriptor& GetEnumDescriptor(%s) { return detail::kEnum_%s; }"
          % (e.name, e.name))
        w("")
    for m in pf.messages:
        w("class %s;" % m.name)
    if pf.messages:
        w("")
    # A hand-written base may declare a view whose member an optional field's
    # getter of the same name answers (it overrides it); clang would ask for
    # `override` on the generated getter.
    with_bases = any(m.bases for m in pf.messages)
    if with_bases:
        w("#if defined(__clang__)")
        w("#pragma clang diagnostic push")
        w('#pragma clang diagnostic ignored "-Winconsistent-missing-override"')
        w("#endif")
        w("")
    for m in pf.messages:
        generate_class(m, w)
    if with_bases:
        w("#if defined(__clang__)")
        w("#pragma clang diagnostic pop")
        w("#endif")
        w("")
    w("}  // namespace %s" % ns)
    return "\n".join(out) + "\n"


def generate_class(m, w):
    bases = ["public ::pbproto::Message"] + ["public " + b for b in m.bases]
    words = (sum(1 for f in m.fields if f.has_bit is not None) + 31) // 32
    w("class %s final : %s {" % (m.name, ", ".join(bases)))
    w(" public:")
    w("  %s();" % m.name)
    w("  ~%s() override;" % m.name)
    w("  %s(const %s&);" % (m.name, m.name))
    w("  %s(%s&&) noexcept;" % (m.name, m.name))
    w("  %s& operator=(const %s&);" % (m.name, m.name))
    w("  %s& operator=(%s&&) noexcept;" % (m.name, m.name))
    w("")
    w('  static constexpr std::string_view TypeName() { return "%s"; }' % m.name)
    w("  static const ::pbproto::MessageDescriptor kDescriptor;")
    w("  const ::pbproto::MessageDescriptor& GetDescriptor() const override { return kDescriptor; }")
    private = []
    for fld in m.fields:
        w("")
        w("  // %d %s %s %s%s" % (fld.number, fld.name, fld.label, fld.type_name,
                                 "" if fld.default is None else " [default = %s]" % fld.default[1]))
        ctype = cpp_type(fld)
        init, bits, _ = default_value(fld)
        if fld.label == "repeated":
            w("  std::vector<%s> %s;" % (ctype, fld.cpp_name))
        elif fld.kind == "message":
            w("  ::pbproto::Ref<%s> %s;" % (ctype, fld.cpp_name))
            if fld.label == "optional":
                w("  bool ShouldSerialize%s() const { return %s.has_value(); }" % (fld.name, fld.cpp_name))
                w("  void Reset%s() { %s.reset(); }" % (fld.name, fld.cpp_name))
        elif fld.label == "required":
            if fld.kind == "scalar" and fld.type_name in ("string", "bytes"):
                w("  std::string %s%s;" % (fld.cpp_name, "{%s}" % init if init else ""))
            else:
                w("  %s %s = %s;" % (ctype, fld.cpp_name, init or ("%s()" % ctype if fld.kind == "enum" else
                                                                  "false" if ctype == "bool" else "0")))
        else:
            word, mask = fld.has_bit // 32, 1 << (fld.has_bit % 32)
            storage = "m_" + fld.name
            is_string = fld.kind == "scalar" and fld.type_name in ("string", "bytes")
            if is_string:
                w("  const std::string& %s() const { return %s; }" % (fld.cpp_name, storage))
                w("  void Set%s(std::string value) { %s = std::move(value); m_hasBits[%d] |= 0x%Xu; }"
                  % (fld.name, storage, word, mask))
                reset_value = "std::string(%s)" % init if init else "std::string()"
                private.append("  std::string %s%s;" % (storage, "{%s}" % init if init else ""))
            else:
                w("  %s %s() const { return %s; }" % (ctype, fld.cpp_name, storage))
                w("  void Set%s(%s value) { %s = value; m_hasBits[%d] |= 0x%Xu; }"
                  % (fld.name, ctype, storage, word, mask))
                zero = "%s()" % ctype if fld.kind == "enum" else "false" if ctype == "bool" else "0"
                reset_value = init or zero
                private.append("  %s %s = %s;" % (ctype, storage, init or zero))
            w("  bool ShouldSerialize%s() const { return (m_hasBits[%d] & 0x%Xu) != 0; }" % (fld.name, word, mask))
            w("  void Reset%s() { %s = %s; m_hasBits[%d] &= ~0x%Xu; }" % (fld.name, storage, reset_value, word, mask))
    w("")
    w(" private:")
    if m.fields:
        w("  static const ::pbproto::FieldInfo kFields[];")
    if words:
        w("  std::uint32_t m_hasBits[%d] = {};" % words)
    for line in private:
        w(line)
    w("};")
    w("")


def encoded_tag(number, wire):
    v = (number << 3) | wire
    out = []
    while True:
        b = v & 0x7F
        v >>= 7
        out.append(b | (0x80 if v else 0))
        if not v:
            return out


WIRE_OF = {"float": 5, "double": 1, "string": 2, "bytes": 2}


def field_wire(fld):
    if fld.kind == "message":
        return 2
    if fld.kind == "enum":
        return 0
    return WIRE_OF.get(fld.type_name, 0)


def varint_value(fld, expr):
    """The 64-bit wire value of a varint field's C++ value."""
    if fld.kind == "enum" or fld.type_name == "int32":
        return "static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(%s)))" % expr
    if fld.type_name == "bool":
        return "static_cast<std::uint64_t>(%s ? 1 : 0)" % expr
    return "static_cast<std::uint64_t>(%s)" % expr


def generate_class_codec(pf, m, w, direct):
    """Measure and Write of one class, in the table codec's field order and bytes.
    Embedded classes named in `direct` (the speed classes of this file and of the
    files it imports) are measured and written by a direct call to their own
    functions; any other goes through the codec's registry."""
    n = m.name
    local = direct if pf.speed else set()

    def value_exprs(fld):
        # (presence condition or None, value expression) of a non-repeated field
        if fld.kind == "message":
            return ("m.%s" % fld.cpp_name, "*m.%s" % fld.cpp_name)
        if fld.label == "required":
            return (None, "m.%s" % fld.cpp_name)
        return ("m.ShouldSerialize%s()" % fld.name, "m.%s()" % fld.cpp_name)

    def size_of(fld, v, tag):
        if fld.kind == "message":
            if fld.type_name in local:
                return "%d + ::pbproto::wire::EmbeddedSize(%s, sizes, &Measure_%s)" % (tag, v, fld.type_name)
            return "%d + ::pbproto::wire::EmbeddedSize(%s, sizes)" % (tag, v)
        t = fld.type_name
        if t in ("string", "bytes"):
            return "%d + ::pbproto::wire::BytesSize(%s)" % (tag, v)
        if t == "float":
            return "%d" % (tag + 4)
        if t == "double":
            return "%d" % (tag + 8)
        if t == "bool":
            return "%d" % (tag + 1)
        return "%d + ::pbproto::wire::VarintSize(%s)" % (tag, varint_value(fld, v))

    def put(fld, v, tagbytes, ind):
        tb = ", ".join("0x%02X" % b for b in tagbytes)
        w("%sp = ::pbproto::wire::PutTag<%s>(p);" % (ind, tb))
        if fld.kind == "message":
            w("%sp = ::pbproto::wire::PutVarint(p, *sizes++);" % ind)
            if fld.type_name in local:
                w("%sp = Write_%s(p, %s, sizes);" % (ind, fld.type_name, v))
            else:
                w("%sp = ::pbproto::wire::WriteEmbedded(p, %s, sizes);" % (ind, v))
            return
        t = fld.type_name
        if t in ("string", "bytes"):
            w("%sp = ::pbproto::wire::PutBytes(p, %s);" % (ind, v))
        elif t == "float":
            w("%sp = ::pbproto::wire::PutFixed32(p, std::bit_cast<std::uint32_t>(%s));" % (ind, v))
        elif t == "double":
            w("%sp = ::pbproto::wire::PutFixed64(p, std::bit_cast<std::uint64_t>(%s));" % (ind, v))
        elif t == "bool":
            w("%s*p++ = %s ? 1 : 0;" % (ind, v))
        else:
            w("%sp = ::pbproto::wire::PutVarint(p, %s);" % (ind, varint_value(fld, v)))

    w("std::size_t Measure_%s(const ::pbproto::Message& message, [[maybe_unused]] ::pbproto::wire::SizeList& sizes) {" % n)
    w("  [[maybe_unused]] const auto& m = static_cast<const %s&>(message);" % n)
    w("  std::size_t size = m.UnknownFields().size();")
    for fld in m.fields:
        tag = len(encoded_tag(fld.number, field_wire(fld)))
        if fld.label == "repeated":
            if fld.kind != "message" and fld.type_name in ("float", "double", "bool"):
                w("  size += m.%s.size() * %s;" % (fld.cpp_name, size_of(fld, None, tag)))
            else:
                w("  for (const auto& v : m.%s) size += %s;" % (fld.cpp_name, size_of(fld, "v", tag)))
            continue
        cond, v = value_exprs(fld)
        if cond:
            w("  if (%s) size += %s;" % (cond, size_of(fld, v, tag)))
        else:
            w("  size += %s;" % size_of(fld, v, tag))
    w("  return size;")
    w("}")
    w("")
    w("std::uint8_t* Write_%s(std::uint8_t* p, const ::pbproto::Message& message,"  % n)
    w("                       [[maybe_unused]] const std::uint32_t*& sizes) {")
    w("  [[maybe_unused]] const auto& m = static_cast<const %s&>(message);" % n)
    for fld in m.fields:
        tagbytes = encoded_tag(fld.number, field_wire(fld))
        if fld.label == "repeated":
            w("  for (const auto& v : m.%s) {" % fld.cpp_name)
            put(fld, "v", tagbytes, "    ")
            w("  }")
            continue
        cond, v = value_exprs(fld)
        if cond:
            w("  if (%s) {" % cond)
            put(fld, v, tagbytes, "    ")
            w("  }")
        else:
            put(fld, v, tagbytes, "  ")
    w("  return ::pbproto::wire::PutRaw(p, m.UnknownFields());")
    w("}")
    w("")


def generate_class_reader(pf, m, w):
    """The field loop of one class: each field whose tag is the one its type
    expects is read in place; anything else goes to the codec's careful reader."""
    n = m.name
    local = {x.name for x in pf.messages}
    by_name = {x.name: x for x in pf.messages}
    w("bool Read_%s(::pbproto::wire::Reader& r, const std::uint8_t* p, const std::uint8_t* end, "
      "::pbproto::Message& message," % n)
    w("                [[maybe_unused]] int depth, [[maybe_unused]] std::uint32_t* counts) {")
    w("  [[maybe_unused]] auto& m = static_cast<%s&>(message);" % n)
    w("  const std::uint8_t* tagStart;")
    w("  while (p < end) {")
    w("    tagStart = p;")
    w("    std::uint32_t tag = 0;  // 0: a tag of three or more bytes, read the careful way")
    w("    if (p[0] < 0x80) {")
    w("      tag = p[0];")
    w("      p += 1;")
    w("    } else if (end - p >= 2 && p[1] < 0x80) {")
    w("      tag = (p[0] & 0x7Fu) | (static_cast<std::uint32_t>(p[1]) << 7);")
    w("      p += 2;")
    w("    }")
    w("    [[maybe_unused]] std::uint64_t v;")
    w("    [[maybe_unused]] std::uint32_t v32;")
    w("    [[maybe_unused]] std::size_t len;")
    w("    switch (tag) {")

    def handled(fld):
        tag = (fld.number << 3) | field_wire(fld)
        if tag >= (1 << 14):
            return False  # three-byte tags go the careful way
        # optional strings are kept by the careful reader, which reads into the string in place
        return not (fld.label == "optional" and fld.kind != "message" and fld.type_name in ("string", "bytes"))

    fast = [f for f in m.fields if handled(f)]
    targets = {f.number for f in fast if f.label == "repeated"} | {f.number for f in fast[1:]}

    def chain(fld, ind):
        # Fields mostly come in tag order, a repeated one's entries together: the
        # next tag expected is tested directly, so the switch is only met when
        # the order breaks.
        nexts = []
        if fld.label == "repeated":
            nexts.append(fld)
        i = fast.index(fld)
        if i + 1 < len(fast):
            nexts.append(fast[i + 1])
        for nf in nexts:
            tb = encoded_tag(nf.number, field_wire(nf))
            cond = " && ".join("p[%d] == 0x%02X" % (k, b) for k, b in enumerate(tb))
            w(ind + "if (end - p >= %d && %s) {" % (len(tb), cond))
            w(ind + "  tagStart = p;")
            w(ind + "  p += %d;" % len(tb))
            w(ind + "  goto field_%d;" % nf.number)
            w(ind + "}")
        w(ind + "continue;")

    for index, fld in enumerate(m.fields):
        if not handled(fld):
            continue
        tag = (fld.number << 3) | field_wire(fld)
        t = fld.type_name
        ctype = cpp_type(fld)
        w("      case %d:  // %s %s %s" % (tag, fld.label, t, fld.name))
        w("      field_%d: {" % fld.number if fld.number in targets else "      {")
        ind = "        "
        if fld.kind == "message":
            w(ind + "if (depth + 1 > ::pbproto::kMaxDepth || !::pbproto::wire::FastLength(p, end, len)) break;")
            if fld.label == "repeated":
                w(ind + "%s* sub;" % ctype)
                w(ind + "bool inPlace = false;")
                w(ind + "if (counts != nullptr) {")
                w(ind + "  const std::uint32_t used = counts[%d]++;" % index)
                w(ind + "  inPlace = used < m.%s.size();" % fld.cpp_name)
                w(ind + "  sub = inPlace ? &m.%s[used] : &m.%s.emplace_back();" % (fld.cpp_name, fld.cpp_name))
                w(ind + "} else {")
                tb = ", ".join("0x%02X" % b for b in encoded_tag(fld.number, 2))
                w(ind + "  if (m.%s.empty()) m.%s.reserve(::pbproto::wire::CountRun<%s>(tagStart, end));"
                  % (fld.cpp_name, fld.cpp_name, tb))
                w(ind + "  sub = &m.%s.emplace_back();" % fld.cpp_name)
                w(ind + "}")
            else:
                w(ind + "bool inPlace = false;")
                w(ind + "if (counts != nullptr) {")
                w(ind + "  std::uint32_t& seen = counts[%d];" % index)
                w(ind + "  inPlace = seen == 0 && m.%s.has_value();" % fld.cpp_name)
                w(ind + "  seen = 1;")
                w(ind + "}")
                w(ind + "%s* sub = m.%s ? m.%s.get() : &m.%s.emplace();" % (ctype, fld.cpp_name, fld.cpp_name, fld.cpp_name))
            if fld.type_name in local:
                sub_anew = reads_anew(by_name[fld.type_name])
                w(ind + "const bool ok = inPlace ? %s"
                  % ("ReadAnew_%s(r, p, p + len, *sub, depth + 1)" % fld.type_name if sub_anew else
                     "::pbproto::wire::ReadEmbedded(r, p, p + len, *sub, %s::kDescriptor, depth + 1, true)" % ctype))
                w(ind + "                        : Read_%s(r, p, p + len, *sub, depth + 1, nullptr);" % fld.type_name)
            else:
                w(ind + "const bool ok = ::pbproto::wire::ReadEmbedded(r, p, p + len, *sub, %s::kDescriptor, depth + 1, inPlace);"
                  % ctype)
            w(ind + "if (!ok) return false;")
            w(ind + "p += len;")
            chain(fld, ind)
            w("      }")
            continue
        if t in ("string", "bytes"):
            w(ind + "if (!::pbproto::wire::FastLength(p, end, len)) break;")
            w(ind + "const auto* chars = reinterpret_cast<const char*>(p);")
            w(ind + "p += len;")
            if fld.label == "repeated":
                w(ind + "if (counts != nullptr) {")
                w(ind + "  const std::uint32_t used = counts[%d]++;" % index)
                w(ind + "  if (used < m.%s.size()) {" % fld.cpp_name)
                w(ind + "    m.%s[used].assign(chars, len);" % fld.cpp_name)
                w(ind + "    continue;")
                w(ind + "  }")
                w(ind + "}")
                w(ind + "m.%s.emplace_back(chars, len);" % fld.cpp_name)
            else:
                w(ind + "m.%s.assign(chars, len);" % fld.cpp_name)
            chain(fld, ind)
            w("      }")
            continue
        if t == "float":
            w(ind + "if (!::pbproto::wire::FastFixed32(p, end, v32)) break;")
            value = "std::bit_cast<float>(v32)"
        elif t == "double":
            w(ind + "if (!::pbproto::wire::FastFixed64(p, end, v)) break;")
            value = "std::bit_cast<double>(v)"
        else:
            w(ind + "if (!::pbproto::wire::FastVarint(p, end, v)) break;")
            if t == "bool":
                value = "v != 0"
            elif fld.kind == "enum":
                value = "static_cast<%s>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)))" % ctype
            elif t in ("int32", "uint32"):
                value = "static_cast<%s>(static_cast<std::uint32_t>(v))" % ctype
            else:
                value = "static_cast<%s>(v)" % ctype
        if fld.label == "repeated":
            w(ind + "m.%s.push_back(%s);" % (fld.cpp_name, value))
        elif fld.label == "required":
            w(ind + "m.%s = %s;" % (fld.cpp_name, value))
        else:
            w(ind + "m.Set%s(%s);" % (fld.name, value))
        chain(fld, ind)
        w("      }")
    w("      default: break;")
    w("    }")
    w("    p = tagStart;")
    w("    if (!::pbproto::wire::ReadCareful(r, p, end, m, %s::kDescriptor, depth, ::pbproto::wire::kNotReusing)) {" % n)
    w("      return false;")
    w("    }")
    w("  }")
    w("  return true;")
    w("}")
    w("")


def kept_when_reused(fld):
    return fld.kind == "message" or (fld.label == "repeated" and fld.type_name in ("string", "bytes"))


def reads_anew(m):
    """Whether the class gets an in-place reader: every field whose parts are
    read into again has a tag of at most two bytes (the careful reader keeps
    no in-place counts)."""
    return all((f.number << 3 | field_wire(f)) < (1 << 14) for f in m.fields if kept_when_reused(f))


def generate_class_reader_anew(pf, m, w):
    """DecodeReusing of one class: start values, the parts kept, then the fields
    read into them, then what the body did not bring dropped."""
    n = m.name
    w("bool ReadAnew_%s(::pbproto::wire::Reader& r, const std::uint8_t* p, const std::uint8_t* end, "
      "::pbproto::Message& message, int depth) {" % n)
    w("  auto& m = static_cast<%s&>(message);" % n)
    for index, fld in enumerate(m.fields):
        if kept_when_reused(fld):
            continue
        init, _, _ = default_value(fld)
        ctype = cpp_type(fld)
        if fld.label == "repeated":
            w("  m.%s.clear();" % fld.cpp_name)
        elif fld.label == "optional":
            w("  m.Reset%s();" % fld.name)
        elif fld.type_name in ("string", "bytes"):
            w("  m.%s.assign(%s);" % (fld.cpp_name, init) if init else "  m.%s.clear();" % fld.cpp_name)
        else:
            zero = "%s()" % ctype if fld.kind == "enum" else "false" if ctype == "bool" else "0"
            w("  m.%s = %s;" % (fld.cpp_name, init or zero))
    w("  m.MutableUnknownFields().clear();")
    w("  std::uint32_t counts[%d] = {};" % max(1, len(m.fields)))
    w("  const bool ok = Read_%s(r, p, end, m, depth, counts);" % n)
    for index, fld in enumerate(m.fields):
        if not kept_when_reused(fld):
            continue
        if fld.label != "repeated":
            w("  if (counts[%d] == 0) m.%s.reset();" % (index, fld.cpp_name))
        elif fld.kind == "message":
            w("  if (counts[%d] < m.%s.size()) m.%s.erase(m.%s.begin() + counts[%d], m.%s.end());"
              % (index, fld.cpp_name, fld.cpp_name, fld.cpp_name, index, fld.cpp_name))
        else:
            w("  if (counts[%d] < m.%s.size()) m.%s.resize(counts[%d]);" % (index, fld.cpp_name, fld.cpp_name, index))
    w("  return ok;")
    w("}")
    w("")


def imported_speed_classes(pf, by_file):
    """The speed classes of the files pf imports, by name (one package: names are unique)."""
    names = set()
    for imp in pf.imports:
        f = by_file.get(os.path.basename(imp))
        if f is not None and f.speed:
            names |= {x.name for x in f.messages}
    return names


def generate_codecs(pf, w, by_file):
    if not pf.speed or not pf.messages:
        return
    own = [x.name for x in pf.messages]
    imported = imported_speed_classes(pf, by_file) - set(own)
    embedded = set()
    for m in pf.messages:
        embedded |= {fld.type_name for fld in m.fields if fld.kind == "message" and fld.type_name in imported}
    w("// Per-class encoders and readers (this file is optimised for speed): the same")
    w("// bytes and the same fields as the table codec, without its per-field dispatch.")
    w("// The encoders have external linkage, so that the speed files that import this")
    w("// one call them directly for the classes they embed from it.")
    w("namespace detail_ClassCodec {")
    for name in own + sorted(embedded):
        w("std::size_t Measure_%s(const ::pbproto::Message&, ::pbproto::wire::SizeList&);" % name)
        w("std::uint8_t* Write_%s(std::uint8_t*, const ::pbproto::Message&, const std::uint32_t*&);" % name)
    w("")
    direct = set(own) | embedded
    for m in pf.messages:
        generate_class_codec(pf, m, w, direct)
    w("}  // namespace detail_ClassCodec")
    w("")
    w("namespace {")
    for m in pf.messages:
        w("bool Read_%s(::pbproto::wire::Reader&, const std::uint8_t*, const std::uint8_t*, ::pbproto::Message&, int, "
          "std::uint32_t*);" % m.name)
        if reads_anew(m):
            w("bool ReadAnew_%s(::pbproto::wire::Reader&, const std::uint8_t*, const std::uint8_t*, ::pbproto::Message&, "
              "int);" % m.name)
    w("")
    for m in pf.messages:
        generate_class_reader(pf, m, w)
        if reads_anew(m):
            generate_class_reader_anew(pf, m, w)
    w("const bool kClassCodecsRegistered_%s = [] {" % pf.ident)
    for m in pf.messages:
        w("  ::pbproto::wire::RegisterClassCodec(%s::kDescriptor, {&detail_ClassCodec::Measure_%s, "
          "&detail_ClassCodec::Write_%s, &Read_%s, %s});"
          % (m.name, m.name, m.name, m.name, "&ReadAnew_%s" % m.name if reads_anew(m) else "nullptr"))
    w("  return true;")
    w("}();")
    w("}  // namespace")
    w("")


def generate_source(pf, prefix, by_file):
    ns = namespace_of(pf.package)
    out = []
    w = out.append
    w("// Generated by tools/protogen from %s: do not edit." % pf.name)
    w('#include "%s"' % header_name(prefix, pf))
    w("")
    w("#include <cstddef>")
    w("#include <utility>")
    w("")
    w('#include "net/messages/Descriptor.h"')
    if pf.speed:
        w("")
        w("#include <bit>")
        w('#include "net/messages/ClassCodec.h"')
    w("")
    w("// Field tables hold member offsets; every generated class has pbproto::Message")
    w("// as its first base, which the compilers lay out at offset 0.")
    w("#if defined(__GNUC__)")
    w("#pragma GCC diagnostic push")
    w('#pragma GCC diagnostic ignored "-Winvalid-offsetof"')
    w("#endif")
    w("")
    w("namespace %s {" % ns)
    w("")
    w("namespace detail {")
    for e in pf.enums:
        w("constinit const ::pbproto::EnumValueInfo kEnumValues_%s[] = {" % e.name)
        for vname, number in e.values:
            w('    {"%s", %d},' % (vname, number))
        w("};")
        w('constinit const ::pbproto::EnumDescriptor kEnum_%s = {"%s", kEnumValues_%s, %d};'
          % (e.name, e.name, e.name, len(e.values)))
    w("}  // namespace detail")
    w("")
    for m in pf.messages:
        n = m.name
        w("%s::%s() = default;" % (n, n))
        w("%s::~%s() = default;" % (n, n))
        w("%s::%s(const %s&) = default;" % (n, n, n))
        w("%s::%s(%s&&) noexcept = default;" % (n, n, n))
        w("%s& %s::operator=(const %s&) = default;" % (n, n, n))
        w("%s& %s::operator=(%s&&) noexcept = default;" % (n, n, n))
        if m.fields:
            w("")
            w("constinit const ::pbproto::FieldInfo %s::kFields[] = {" % n)
            for fld in m.fields:
                member = ("m_" + fld.name) if (fld.label == "optional" and fld.kind != "message") else fld.cpp_name
                _, bits, data = default_value(fld)
                label = {"required": "kRequired", "optional": "kOptional", "repeated": "kRepeated"}[fld.label]
                msg_type = "&::%s::%s::kDescriptor" % (NS, fld.type_name) if fld.kind == "message" else "nullptr"
                enum_type = "&::%s::detail::kEnum_%s" % (NS, fld.type_name) if fld.kind == "enum" else "nullptr"
                if fld.label == "repeated" and fld.kind == "message":
                    ops = "&::pbproto::detail::MessageVectorOps<::%s::%s>::kOps" % (NS, fld.type_name)
                elif fld.label == "repeated" and fld.kind == "enum":
                    ops = "&::pbproto::detail::EnumVectorOps<::%s::%s>::kOps" % (NS, fld.type_name)
                else:
                    ops = "nullptr"
                dstr = cpp_string_literal(data) if data else '""'
                w("    {%d, ::pbproto::FieldType::%s, ::pbproto::FieldLabel::%s, %s, offsetof(%s, %s), 0x%XULL, %s, %d, "
                  "%s, %s, %s, \"%s\"},"
                  % (fld.number, field_type_enum(fld), label,
                     "::pbproto::kNoHasBit" if fld.has_bit is None else str(fld.has_bit),
                     n, member, bits, dstr, len(data or b""), msg_type, enum_type, ops, fld.name))
            w("};")
        words = any(f.has_bit is not None for f in m.fields)
        w("")
        w('constinit const ::pbproto::MessageDescriptor %s::kDescriptor = {"%s", "%s.%s", %d, ::pbproto::MessageRole::%s, %s, %d, '
          "%s, &::pbproto::detail::Create<%s>};"
          % (n, n, pf.package, n, message_id(n), role_of(n, m.pkttype), "kFields" if m.fields else "nullptr", len(m.fields),
             "offsetof(%s, m_hasBits)" % n if words else "0", n))
        w("")
    generate_codecs(pf, w, by_file)
    w("namespace detail {")
    w("extern const ::pbproto::FileDescriptor kFile_%s;" % pf.ident)
    if pf.messages:
        w("constinit const ::pbproto::MessageDescriptor* const kFileMessages_%s[] = {" % pf.ident)
        for m in pf.messages:
            w("    &%s::kDescriptor," % m.name)
        w("};")
    if pf.enums:
        w("constinit const ::pbproto::EnumDescriptor* const kFileEnums_%s[] = {" % pf.ident)
        for e in pf.enums:
            w("    &kEnum_%s," % e.name)
        w("};")
    w('constinit const ::pbproto::FileDescriptor kFile_%s = {"%s", %s, %d, %s, %d};'
      % (pf.ident, pf.name, "kFileMessages_%s" % pf.ident if pf.messages else "nullptr", len(pf.messages),
         "kFileEnums_%s" % pf.ident if pf.enums else "nullptr", len(pf.enums)))
    w("}  // namespace detail")
    w("")
    w("}  // namespace %s" % ns)
    w("")
    w("#if defined(__GNUC__)")
    w("#pragma GCC diagnostic pop")
    w("#endif")
    return "\n".join(out) + "\n"


def generate_registry(files, symbol):
    ns = namespace_of(files[0].package)
    out = ["// Generated by tools/protogen: do not edit. The files of the schema.",
           "#include <cstddef>", "", '#include "net/messages/Descriptor.h"', "",
           "namespace %s::detail {" % ns]
    for pf in files:
        out.append("extern const ::pbproto::FileDescriptor kFile_%s;" % pf.ident)
    out.append("extern const ::pbproto::FileDescriptor* const %s[];" % symbol)
    out.append("extern const std::size_t %sCount;" % symbol)
    out.append("constinit const ::pbproto::FileDescriptor* const %s[] = {" % symbol)
    for pf in files:
        out.append("    &kFile_%s," % pf.ident)
    out.append("};")
    out.append("const std::size_t %sCount = %d;" % (symbol, len(files)))
    out.append("}  // namespace %s::detail" % ns)
    return "\n".join(out) + "\n"


def generate_pkttype(files):
    entries = []
    for pf in files:
        for m in pf.messages:
            if role_of(m.name) in ("kRequest", "kNotify") or m.pkttype:
                entries.append((m.name, message_id(m.name)))
    entries.sort()
    out = ["// Generated by tools/protogen: do not edit.",
           "// The message ids of the Request and Notify classes by name: the id of a class is",
           "// the low 16 bits of the 32-bit hash of its name. Nothing consults it at run time;",
           "// ids come from ProtoHelper.",
           "#pragma once", "", "#include <cstdint>", "", "namespace pbproto {", "",
           "enum class PktType : std::int32_t {"]
    for name, mid in entries:
        out.append("  %s = %d," % (pkt_type_name(name), mid))
    out += ["};", "", "}  // namespace pbproto"]
    return "\n".join(out) + "\n"


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(tmp, path)


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", required=True, help="directory for NAME.pb.h and NAME.pb.cpp")
    ap.add_argument("--include-prefix", default="net/messages", help="include path of the generated headers")
    ap.add_argument("--registry-symbol", default="kSchemaFiles")
    ap.add_argument("--registry-out", required=True)
    ap.add_argument("--pkttype-out")
    ap.add_argument("protos", nargs="+")
    args = ap.parse_args(argv)
    try:
        global NS
        files = [Parser(p).parse() for p in sorted(args.protos, key=os.path.basename)]
        NS = namespace_of(files[0].package)
        names = [f.name for f in files]
        if len(set(names)) != len(names):
            raise SchemaError("two input files share a name")
        check_schema(files)
        by_file = {f.name: f for f in files}
        for pf in files:
            write_if_changed(os.path.join(args.out, pf.stem + ".pb.h"), generate_header(pf, args.include_prefix, by_file))
            write_if_changed(os.path.join(args.out, pf.stem + ".pb.cpp"), generate_source(pf, args.include_prefix, by_file))
        write_if_changed(args.registry_out, generate_registry(files, args.registry_symbol))
        if args.pkttype_out:
            write_if_changed(args.pkttype_out, generate_pkttype(files))
    except SchemaError as e:
        print("protogen: error: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
