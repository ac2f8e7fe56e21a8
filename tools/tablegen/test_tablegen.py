#!/usr/bin/env python3
"""Tests of the table generator: the schema it reads, the code it writes for each kind of
table, and the schema faults it must refuse with a clear message instead of writing code."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import tablegen  # noqa: E402

WIRE = "enum HeroRaceType {\n  HeroRaceWater = 1;\n}\nenum RankType {\n  RankNone = 0;\n}\n"

GOOD = """
# Test tables.
enum Tag flags
  None  0
  Air   1
  Sign  -2147483648

enum Tip
  First
  Second

table Hero : dict ID
  ID    int32
  Name  string  l10n
  Race  HeroRaceType
  Tags  list<Tag>

table Level : dict (ID, Level2) = ID * 1000 + Level2, block
  ID      int32
  Level2  int32

table Attr : multi (Ref, RefID) = Ref * 100000000 + RefID * 1000
  Ref    Tag
  RefID  int32

table Text : dict Name, block
  Name     string
  Content  string  l10n
  stored Count    int32
  stored ByTag    smulti<Tag>   # a secondary index of the row keys
  stored Lookup   sdict<int32>
  stored Firsts   map<Tag, int32>

table Owner : dict ID
  ID    int32
  Dir   string
  Turn  int32

nests Owner "Owned/{Dir}-{Turn}/"
  Inner
  Other  accessor OtherOne

table Inner : multi Rank, nested Owner
  Rank   RankType
  Cells  list<array<int32>>

table Other : plain, nested Owner
  Key    string
  Value  string

table Unused : dict ID, unregistered
  ID  int32
"""


class GeneratorCase(unittest.TestCase):
    def write_schema(self, text, wire=WIRE, hand=()):
        tmp = tempfile.mkdtemp()
        schema = os.path.join(tmp, "schema")
        os.makedirs(schema)
        with open(os.path.join(schema, "test.tables"), "w", encoding="utf-8") as f:
            f.write(text)
        wire_path = os.path.join(tmp, "enums.proto")
        with open(wire_path, "w") as f:
            f.write(wire)
        source = os.path.join(tmp, "src")
        os.makedirs(source)
        for name in hand:
            open(os.path.join(source, name + ".h"), "w").close()
        return tmp, schema, wire_path, source

    def run_generator(self, text, hand=()):
        """Runs the generator on one schema file; returns (exit code, stderr text, output dir)."""
        tmp, schema, wire, source = self.write_schema(text, hand=hand)
        out = os.path.join(tmp, "out")
        import io
        from contextlib import redirect_stderr
        err = io.StringIO()
        with redirect_stderr(err):
            code = tablegen.main(["--schema", schema, "--wire-enums", wire, "--source-dir", source, "--out", out])
        return code, err.getvalue(), out

    def read(self, out, rel):
        with open(os.path.join(out, rel), encoding="utf-8") as f:
            return f.read()


class GoodSchemaTest(GeneratorCase):
    def test_every_kind_of_table(self):
        code, err, out = self.run_generator(GOOD)
        self.assertEqual(code, 0, err)
        hero = self.read(out, "config/Hero.h")
        self.assertIn("class Hero : public data::Record, public data::IKey<std::int32_t> {", hero)
        self.assertIn("pbproto::HeroRaceType Race{};", hero)
        self.assertIn("std::vector<config::Tag> Tags;", hero)
        self.assertIn("std::string Name;  // localised", hero)
        self.assertIn('#include "config/Tag.h"', hero)
        src = self.read(out, "config/gen/Hero.gen.cpp")
        self.assertIn('{"Name", [](void* r) -> void* { return &config::RecordAt<R>(r).Name; }, '
                      '&data::TypeOf<std::string>, true},', src)
        self.assertIn("HeroTable& HeroTable::Instance() { return Tables::Get().Hero; }", src)
        self.assertIn("template class data::TableDict<config::Hero, std::int32_t>;", src)

        level = self.read(out, "config/Level.h")
        self.assertIn("data::IKeyCombine<std::int32_t, std::int32_t, std::int32_t>", level)
        self.assertIn("return config::CombineKey(ID, KeyFactor1, Level2, KeyFactor2);", level)
        level_table = self.read(out, "config/LevelTable.h")
        self.assertIn("public data::TableDict<config::Level, std::int32_t, std::int32_t, std::int32_t>, "
                      "public config::Int32BlockKey<std::int32_t>", level_table)

        attr = self.read(out, "config/Attr.h")
        self.assertIn("data::IKeyCombine<std::int32_t, config::Tag, std::int32_t>, public data::IKeyRepeatable<std::int32_t>",
                      attr)
        self.assertIn("static constexpr std::int32_t KeyFactor2 = 1000;", attr)
        self.assertIn("config::CombineKey(static_cast<std::int32_t>(Ref), KeyFactor1, RefID, KeyFactor2)", attr)

        text = self.read(out, "config/TextTable.h")
        self.assertIn("public config::StringBlockKey", text)
        self.assertIn("  std::int32_t Count{};\n"
                      "  data::SMultiDictionary<config::Tag, config::Text, std::string> ByTag;\n"
                      "  data::SDictionary<std::int32_t, config::Text, std::string> Lookup;\n"
                      "  std::unordered_map<config::Tag, std::int32_t> Firsts;\n", text)
        self.assertIn('#include "data/SDictionary.h"', text)
        self.assertIn('{"ByTag", [](void* t) -> void* { return &config::TableAt<T>(t).ByTag; }',
                      self.read(out, "config/gen/Text.gen.cpp"))
        tag = self.read(out, "config/Tag.h")
        self.assertIn("Sign = (-2147483647 - 1),", tag)
        self.assertIn("constexpr Tag operator|(Tag a, Tag b)", tag)
        self.assertIn('{"Sign", config::Tag::Sign},', tag)
        tip = self.read(out, "config/Tip.h")
        self.assertIn("Second = 1,", tip)
        self.assertNotIn("operator|", tip)

    def test_nests_and_places(self):
        code, err, out = self.run_generator(GOOD)
        self.assertEqual(code, 0, err)
        owner_h = self.read(out, "config/Owner.h")
        self.assertIn("public data::INest", owner_h)
        self.assertIn("config::InnerTable* InnerTable() const;", owner_h)
        self.assertIn("config::OtherTable* OtherOne() const;", owner_h)
        owner = self.read(out, "config/gen/Owner.gen.cpp")
        self.assertIn('return std::string("Owned/") + Dir + "-" + std::to_string(Turn) + "/";', owner)
        self.assertLess(owner.index("MakeInnerTable()"), owner.index("MakeOtherTable()"))
        self.assertIn("NestAt<config::OtherTable>(_nestTables, 1)", owner)
        inner = self.read(out, "config/InnerTable.h")
        self.assertNotIn("Instance()", inner)
        self.assertIn("std::vector<std::vector<std::int32_t>> Cells;", self.read(out, "config/Inner.h"))
        self.assertIn("class OtherTable : public data::Table<config::Other> {", self.read(out, "config/OtherTable.h"))
        self.assertNotIn("Instance()", self.read(out, "config/UnusedTable.h"))
        tables = self.read(out, "config/Tables.h")
        self.assertIn("static constexpr std::size_t Count = 5;", tables)
        self.assertNotIn("InnerTable& Inner;", tables)
        self.assertNotIn("UnusedTable&", tables)
        catalogue = self.read(out, "config/gen/TableCatalogue.gen.cpp")
        self.assertIn('{"InnerTable", "Inner", "test", TableKind::RowsPerKey, KeyKind::Enum, "Rank", 0, 0, false, '
                      'TablePlace::Nested, "Owner", 0, -1,', catalogue)

    def test_registry_order_compares_names_in_lower_case(self):
        names = ["MiniGame38Level", "MiniGame3Level", "MiniGame38_Order", "MiniGame38_Food", "Activity", "AchievementAward",
                 "ActivitySeason", "Ad2MiniGame"]
        self.assertEqual(tablegen.registry_order(names),
                         ["AchievementAward", "Activity", "ActivitySeason", "Ad2MiniGame", "MiniGame38_Food",
                          "MiniGame38_Order", "MiniGame38Level", "MiniGame3Level"])

    def test_hand_written_halves(self):
        text = GOOD.replace("table Hero : dict ID", "table Hero : dict ID, hand record, hand table")
        code, err, out = self.run_generator(text, hand=("Hero", "HeroTable"))
        self.assertEqual(code, 0, err)
        self.assertFalse(os.path.exists(os.path.join(out, "config/Hero.h")))
        gen = self.read(out, "config/gen/HeroGen.h")
        self.assertIn("class HeroGen : public data::Record", gen)
        table = self.read(out, "config/gen/HeroTableGen.h")
        self.assertIn("class HeroTableGen : public data::TableDict<config::Hero, std::int32_t> {", table)
        self.assertIn("static HeroTable& Instance();", table)
        src = self.read(out, "config/gen/Hero.gen.cpp")
        self.assertIn('config::MakeRecordClass(\n      "Hero", kColumns, []() -> std::unique_ptr<data::Record> '
                      '{ return std::make_unique<config::Hero>(); }, false,\n'
                      '      &data::CompiledRows<R, &R::ID, &R::Name, &R::Race, &R::Tags>::kReader);', src)
        self.assertIn("HeroTable& HeroTableGen::Instance()", src)

    def test_a_hand_table_may_take_a_class_name_of_its_own(self):
        # The C++ class is the given name everywhere code names it; its descriptor and the
        # catalogue keep <Record>Table, the name its log lines and lookups by name use.
        text = GOOD.replace("table Hero : dict ID", "table Hero : dict ID, hand table as HeroRows")
        code, err, out = self.run_generator(text, hand=("HeroRows",))
        self.assertEqual(code, 0, err)
        table = self.read(out, "config/gen/HeroTableGen.h")
        self.assertIn("class HeroTableGen : public", table)
        self.assertIn("static HeroRows& Instance();", table)
        src = self.read(out, "config/gen/Hero.gen.cpp")
        self.assertIn('#include "config/HeroRows.h"', src)
        self.assertIn("HeroRows& HeroTableGen::Instance()", src)
        self.assertIn("std::make_shared<config::HeroRows>()", src)
        registry = self.read(out, "config/Tables.h")
        self.assertIn("class HeroRows;", registry)
        self.assertNotIn("class HeroTable;", registry)
        self.assertIn('#include "config/HeroRows.h"', self.read(out, "config/gen/Tables.gen.cpp"))
        catalogue = self.read(out, "config/gen/TableCatalogue.gen.cpp")
        self.assertIn('"HeroTable"', catalogue)
        self.assertIn("&InstanceOf<config::HeroRows>", catalogue)
        # The named header must exist, as any hand-written half's.
        code, err, _ = self.run_generator(text)
        self.assertNotEqual(code, 0)
        self.assertIn("HeroRows is marked hand-written but", err)

    def test_a_table_gaining_a_hand_written_half_leaves_no_stale_header(self):
        tmp, schema, wire, source = self.write_schema(GOOD)
        out = os.path.join(tmp, "out")
        args = ["--schema", schema, "--wire-enums", wire, "--source-dir", source, "--out", out]
        self.assertEqual(tablegen.main(args), 0)
        self.assertTrue(os.path.exists(os.path.join(out, "config/HeroTable.h")))
        mine = os.path.join(out, "config/Notes.h")
        with open(mine, "w") as f:
            f.write("// not generated\n")
        with open(os.path.join(schema, "test.tables"), "w", encoding="utf-8") as f:
            f.write(GOOD.replace("table Hero : dict ID", "table Hero : dict ID, hand record, hand table"))
        for name in ("Hero", "HeroTable"):
            open(os.path.join(source, name + ".h"), "w").close()
        self.assertEqual(tablegen.main(args), 0)
        self.assertFalse(os.path.exists(os.path.join(out, "config/Hero.h")))
        self.assertFalse(os.path.exists(os.path.join(out, "config/HeroTable.h")))
        self.assertTrue(os.path.exists(os.path.join(out, "config/gen/HeroTableGen.h")))
        self.assertTrue(os.path.exists(mine))

    def test_files_are_rewritten_only_when_their_text_changes(self):
        code, err, out = self.run_generator(GOOD)
        self.assertEqual(code, 0, err)
        path = os.path.join(out, "config/Hero.h")
        os.utime(path, (1, 1))
        self.assertFalse(tablegen.write_if_changed(path, self.read(out, "config/Hero.h")))
        self.assertEqual(os.stat(path).st_mtime, 1)
        self.assertTrue(tablegen.write_if_changed(path, "changed\n"))

    def test_list_outputs_names_what_a_run_writes(self):
        tmp, schema, wire, _ = self.write_schema(GOOD)
        s = tablegen.load(schema, wire)
        paths = sorted(p for p, _ in tablegen.outputs(s))
        self.assertIn("config/Tables.h", paths)
        self.assertIn("config/gen/TableCatalogue.gen.cpp", paths)
        self.assertEqual(len([p for p in paths if p.endswith(".gen.cpp")]), 8 + 2)


class SchemaFaultTest(GeneratorCase):
    def assertRefused(self, text, message, hand=()):
        code, err, _ = self.run_generator(text, hand=hand)
        self.assertEqual(code, 1, "the generator accepted: " + text)
        self.assertIn(message, err)

    def test_faults(self):
        cases = [
            ("table A : dict ID\n  ID  int33\n", "unknown type int33"),
            ("table A : dict Key\n  ID  int32\n", "key column Key is not a column of A"),
            ("table A : dict (ID, Lv) = ID * 100 + Level\n  ID  int32\n  Lv  int32\n",
             "the packing formula must name ID then Lv"),
            ("table A : dict (ID, Lv) = ID * 100 + Lv * 100\n  ID  int32\n  Lv  int32\n", "the factors need"),
            ("table A : dict (ID, Lv) = ID * 100 + Lv\n  ID  int64\n  Lv  int32\n",
             "the parts of a two-part key are int32 or enumerations"),
            ("table A : dict ID, block\n  ID  int64\n", "block keys are int32, enumerations, packed or text"),
            ("table A : plain, block\n  ID  int32\n", "a block table needs a key"),
            ("table A : dict ID\n  ID  int32\n  ID  string\n", "column ID is declared twice"),
            ("table A : dict ID\n  ID  int32\n  class  string\n", "'class' is a C++ keyword"),
            ("table A : dict ID\n  ID  int32\n  A  string\n", "a column may not be named like its record"),
            ("table A : dict ID\n  ID  int32\n  GetKey  int32\n", "GetKey is a member every record has"),
            ("table A : dict ID\n  ID  int32  l10n\n", "only text columns are localised"),
            ("table A : dict ID\n  ID  list<int32>\n", "key column ID is a list"),
            ("table A : dict ID\n  ID  int32\n  F  list<bool>\n", "lists of bool are not a column type"),
            ("table A : dict ID, sorted\n  ID  int32\n", "unknown table option 'sorted'"),
            ("table A : dict ID, nested B\n  ID  int32\ntable B : dict ID\n  ID  int32\n", "B has no nest list"),
            ("table A : dict ID\n  ID  int32\nnests A \"x/\"\n  B\ntable B : dict ID\n  ID  int32\n",
             "B is not marked nested A"),
            ("table A : dict ID\n  ID  int32\nnests A \"{Missing}/\"\n  B\ntable B : dict ID, nested A\n  ID  int32\n",
             "{Missing} names no number or text column of A"),
            ("table A : dict ID\n  ID  int32\nnests A \"x/\"\n  B  accessor ID\ntable B : dict ID, nested A\n  ID  int32\n",
             "accessor ID clashes with a member of A"),
            ("table A : dict ID\n  ID  int32\nnests A \"x/\"\ntable B : dict ID, nested A\n  ID  int32\n",
             "B is missing from the nest list of A"),
            ("enum E\n  One  2147483648\n", "does not fit 32 bits"),
            ("enum E\n  One  1\n  One  2\n", "member One is declared twice"),
            ("enum HeroRaceType\n  One  1\n", "HeroRaceType is also a wire enumeration"),
            ("table A : dict ID\n  ID  int32\ntable A : dict ID\n  ID  int32\n", "A is declared twice"),
            ("  ID  int32\n", "an indented line outside a block"),
            ("table A : dict ID\n  ID  int32\n  stored N  int32\n", "only a block table stores members of its own"),
            ("table A : dict ID, block\n  ID  int32\n  stored N  map<int32>\n", "map<K,V> names two types"),
            ("table A : dict ID, block\n  ID  int32\n  stored N  smulti<Nope>\n", "unknown type Nope"),
            ("table A : dict ID, block\n  ID  int32\n  stored N  list<A>\n", "unknown type A"),
            ("table A : dict ID, block\n  ID  int32\n  stored N  int32\n  X  int32\n",
             "columns come before the stored members"),
            ("table A : dict ID, block\n  ID  int32\n  stored N  int32\n  stored N  int32\n",
             "stored member N is declared twice"),
            ("record A\n", "expected enum, table or nests"),
        ]
        for text, message in cases:
            with self.subTest(message):
                self.assertRefused(text, message)

    def test_hand_written_headers_must_match_the_marks(self):
        self.assertRefused("table A : dict ID, hand record\n  ID  int32\n", "A is marked hand-written but")
        self.assertRefused("table A : dict ID\n  ID  int32\n", "ATable.h exists but ATable is generated",
                           hand=("ATable",))
        self.assertRefused("table A : dict ID\n  ID  int32\n", "Tables.h would shadow the generated registry",
                           hand=("Tables",))


class ProjectSchemaTest(unittest.TestCase):
    def test_the_project_schema_reads(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        s = tablegen.load(os.path.join(root, "src", "config", "schema"),
                          os.path.join(root, "src", "net", "messages", "enums.proto"))
        self.assertEqual(len(s.tables), 403)
        self.assertEqual(len([t for t in s.tables.values() if t.place == "Registered"]), 279)


if __name__ == "__main__":
    unittest.main()
