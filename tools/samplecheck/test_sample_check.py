"""Tests of the sample data's check over small table folders made per case."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import sample_check  # noqa: E402

HEADER = "ID,Name,Cost\nint32,string,List<int32>\nid,name,cost\n,,\n"


class SampleCheckTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.dir.name)
        self.tables = self.root / "tables"
        self.src = self.root / "src"
        self.tables.mkdir()
        self.src.mkdir()
        self.allowed = self.root / "allowed.txt"
        self.allowed.write_text("")
        self.write("SystemJump.csv", "ID,Name\nint32,string\nid,name\n,\n5,Shop\n")

    def tearDown(self):
        self.dir.cleanup()

    def write(self, rel, text):
        path = self.tables / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def run_check(self):
        return sample_check.check(self.tables, self.src, self.allowed)

    def test_tables_that_play_pass(self):
        self.write("Hero.csv", HEADER + '1,Archer,"1001,5"\n2,Mage,\n#tmpl-free,"quoted, name",\n')
        lines, ok = self.run_check()
        self.assertTrue(ok, lines)

    def test_each_kind_of_table_fault_is_named(self):
        cases = [
            (HEADER + "1,Archer\n2,Mage,7\n", "misfit Hero.csv 1: row 5 has 2 cells where the header names 3 columns"),
            (HEADER + "1,Archer,7,lost\n2,Mage,7\n", "misfit Hero.csv 1: row 5 has 4 cells"),
            (HEADER, "empty Hero.csv: a header and no rows"),
            (HEADER + "1,,0\n2,Name2,\n3,Hero3,0|0\n", "placeholder Hero.csv: 3 rows"),
            (HEADER + "1,Archer,7\n2,Archer,7\n", "copies Hero.csv: 2 copies of one row"),
        ]
        for text, line in cases:
            with self.subTest(line=line):
                self.write("Hero.csv", text)
                lines, ok = self.run_check()
                self.assertFalse(ok)
                self.assertTrue(any(l.startswith("sample_check: " + line) for l in lines), lines)

    def test_a_row_defined_out_or_without_cells_is_not_read(self):
        self.write("Hero.csv", "ID,#tmpl,Name\nint32,,string\nid,,name\n,,\n1,,Archer\n\n2,#,short\n")
        lines, ok = self.run_check()
        self.assertTrue(ok, lines)

    def test_a_season_folder_needs_its_entry_table(self):
        self.write("Activity/300-1/ActivityParameter.csv", "sName,sValue\nstring,string\nsname,svalue\n,\nOpen,1\n")
        lines, ok = self.run_check()
        self.assertIn("sample_check: entry Activity/300-1: no ActivitySystemUnlock.csv", lines)
        self.write("Activity/300-1/ActivitySystemUnlock.csv", "Name,Dialog\nstring,string\nname,dialog\n,\nMain,TotemDialog\n")
        lines, ok = self.run_check()
        self.assertTrue(ok, lines)

    def test_jump_ids_the_code_names_need_their_rows(self):
        (self.src / "a").mkdir()
        (self.src / "a" / "Go.cpp").write_text(
            "void Go() { item::SystemJumpHelper::Jump(*agent, 5).Forget(); item::SystemJumpHelper::Jump(*agent, 7); }\n"
            "constexpr std::int32_t kShopJump = 8;\n")
        (self.src / "a" / "GoTest.cpp").write_text("void T() { item::SystemJumpHelper::Jump(*agent, 9); }\n")
        (self.src / "a" / "Params.inc").write_text("CP_FIELD(std::int32_t, BoxJumpId, 11)\n")
        self.write("ClientParameter.csv", "Name,Value\nstring,string\nname,value\n,\nBoxJumpId,12\n")
        lines, ok = self.run_check()
        found = sorted(l.split(":")[1].strip() for l in lines if l.startswith("sample_check: jump"))
        self.assertEqual(found, ["jump 12", "jump 7", "jump 8"])

    def test_a_tables_key_comes_from_its_schema(self):
        (self.src / "config" / "schema").mkdir(parents=True)
        (self.src / "config" / "schema" / "a.tables").write_text(
            "table Slot : dict (CampId, Slot) = CampId * 1000 + Slot\n  CampId int32\n  Slot int32\n\n"
            "table Level : multi Level, hand table\n  ID int32\n  Level int32\n")
        slot = "CampId,Slot,Lv\nint32,int32,int32\ncampid,slot,lv\n,,\n"
        level = "ID,Level,Cost\nint32,int32,int32\nid,level,cost\n,,\n"
        cases = [(("Slot.csv", slot + "1,1,\n1,2,0\n"), "placeholder Slot.csv"),
                 (("Level.csv", level + ",1,\n,2,\n"), "placeholder Level.csv"),
                 (("Level.csv", level + "7,1,5\n7,2,5\n"), "copies Level.csv")]
        for (name, text), want in cases:
            with self.subTest(want):
                for old in self.tables.glob("[SL]*.csv"):
                    old.unlink()
                self.write(name, text)
                lines, ok = self.run_check()
                self.assertFalse(ok)
                self.assertTrue(any(want in l for l in lines), lines)
        self.write("Level.csv", level + ",1,5\n,2,\n")
        lines, ok = self.run_check()
        self.assertTrue(ok, lines)

    def test_every_jump_call_form_and_jump_column_is_read(self):
        (self.src / "b").mkdir()
        (self.src / "b" / "Exits.cpp").write_text(
            "void A() { detail_ModeBattleSettings::HomeAndJump(34); }\n"
            "void B() { HomeAndJump(jump && *jump >= 0 ? *jump : 33); }\n"
            "void C() { HomeAndJump(same ? 107 + race : 106); }\n"
            "void D() { JumpWhenMainDialogVisible(28); co_await JumpOnceHome(27); }\n"
            "void E() { jump(_break, 113); if (hooks.jump) hooks.jump(64); }\n"
            "void F() { detail_TempleDialog::Jump(105); }\n"
            "void G() { Jump(1); SetJumpStyle2Param(world, unit, a, b, 2); }  // a jump (15) in a comment\n")
        (self.src / "b" / "Params.inc").write_text("CP_FIELD(std::int32_t, HeroSlotJumpStar, 49)\n"
                                                   "CP_FIELD(CpIntArray, ContractSameTeamJumpId, CpIntArray{})\n")
        self.write("ClientParameter.csv", "Name,Value\nstring,string\nname,value\n,\nContractSameTeamJumpId,\"70,71\"\n")
        self.write("Quest.csv", "ID,Name,SysJump\nint32,string,int32\nid,name,sysjump\n,,\n2101,Friends,56\n")
        lines, ok = self.run_check()
        found = sorted(int(l.split(":")[1].split()[1]) for l in lines if l.startswith("sample_check: jump"))
        self.assertEqual(found, [27, 28, 33, 34, 49, 50, 51, 52, 53, 56, 64, 70, 71, 105, 106, 107, 113])

    def write_kind_schema(self):
        (self.src / "config" / "schema").mkdir(parents=True, exist_ok=True)
        (self.src / "config" / "schema" / "a.tables").write_text(
            "enum Look\n  None 0\n  Plain\n  Shiny 5\n\nenum Mark flags\n  None 0\n  Hot 1\n  Cold 4\n\n"
            "table Gift : dict ID\n  ID int32\n  Look Look\n  Marks Mark\n  ShowType int32\n  Tiers list<Rank>\n"
            "  Price int32\n  Name string l10n\n")
        (self.src / "net" / "messages").mkdir(parents=True, exist_ok=True)
        (self.src / "net" / "messages" / "enums.proto").write_text("enum Rank {\n  RankLow = 1;\n  RankHigh = 2;\n}\n")
        self.gift = "ID,Look,Marks,ShowType,Tiers,Price,Name\nint32,Look,Mark,int32,List<Rank>,int32,string\n" \
                    "id,look,marks,showtype,tiers,price,name\n,,,,,,\n"

    def kinds_found(self):
        lines, _ = self.run_check()
        return sorted(l.split(":")[1].split()[1] for l in lines if l.startswith("sample_check: kind"))

    def test_a_kind_the_tables_readers_branch_on_needs_a_row_that_holds_it(self):
        self.write_kind_schema()
        (self.src / "gift").mkdir()
        (self.src / "gift" / "GiftScreen.cpp").write_text(
            '#include "config/GiftTable.h"\n'
            "void A(const config::Gift& g) {\n"
            "  if (g.Look == config::Look::Shiny) Glow();\n"
            "  if (config::Look::Plain != row->Look) Dim();\n"
            "  switch (g.ShowType) { case 3: Top(); break; case 7: { Side(); } break; default: break; }\n"
            "  if ((g.Marks & config::Mark::Cold) != config::Mark::None) Frost();\n"
            "  if (g.Price == 9) Cheap();  // a number column that is no kind\n"
            "  if (other.Look == config::Look::Unknown) Never();\n"
            "  for (auto t : g.Tiers) if (t == pbproto::RankHigh) High();\n"
            "}\n"
            "void B(const Gift& g) { if (g.Tiers.front() == pbproto::Rank::RankHigh) High(); }\n")
        # A file that does not read the table names kinds that are not its branches.
        (self.src / "gift" / "Other.cpp").write_text("void C() { if (x.ShowType == 11) Far(); }\n")
        # A test of the table is no reader.
        (self.src / "gift" / "GiftScreenTest.cpp").write_text(
            '#include "config/GiftTable.h"\nvoid T() { if (g.ShowType == 12) X(); }\n')
        cases = [
            ("", ["Gift.Look=Plain", "Gift.Look=Shiny", "Gift.Marks=Cold", "Gift.ShowType=3", "Gift.ShowType=7"]),
            ("1,5,1,3,,0,Box\n2,Plain,,7,,,Crate\n", ["Gift.Marks=Cold"]),
            ("1,5,5,3,,0,Box\n2,1,,7,1,,Crate\n", []),
        ]
        for rows, want in cases:
            with self.subTest(rows=rows):
                self.write("Gift.csv", self.gift + (rows or "1,,,,,,Box\n"))
                self.assertEqual(self.kinds_found(), want)

    def test_a_wire_enumerations_name_in_a_cell_is_read_as_zero_and_named(self):
        # The loader reads a wire enumeration's cell by number: a member's name there holds 0.
        self.write_kind_schema()
        (self.src / "GiftScreen.cpp").write_text(
            '#include "config/GiftTable.h"\nvoid B(const Gift& g) { if (g.Tiers == pbproto::Rank::RankHigh) High(); }\n')
        cases = [
            ("1,,,,RankHigh,,Box\n", ["kind Gift.Tiers=RankHigh", "unread Gift.csv.Tiers holds RankHigh"]),
            ('1,,,,"1,RankLow",,Box\n2,Plain,,,2,,Crate\n', ["unread Gift.csv.Tiers holds RankLow"]),
            ("1,Plain,,,2,,Box\n", []),
        ]
        for rows, want in cases:
            with self.subTest(rows=rows):
                self.write("Gift.csv", self.gift + rows)
                lines, ok = self.run_check()
                found = sorted(" ".join(part.strip() for part in line.split(":")[1:3]) if " unread " in line
                               else line.split(":")[1].strip() for line in lines[:-1])
                self.assertEqual(found, want, lines)
                self.assertEqual(ok, not want)

    def test_a_kind_held_by_any_seasons_copy_of_a_nested_table_counts(self):
        self.write_kind_schema()
        (self.src / "G.cpp").write_text('#include "config/Gift.h"\nbool S(const Gift* g) { return g->Look == Look::Shiny; }\n')
        self.write("Activity/5-1/ActivitySystemUnlock.csv", "Name,Dialog\nstring,string\nname,dialog\n,\nMain,GiftDialog\n")
        self.write("Activity/5-2/ActivitySystemUnlock.csv", "Name,Dialog\nstring,string\nname,dialog\n,\nMain,GiftDialog\n")
        self.write("Activity/5-1/Gift.csv", self.gift + "1,1,,,,,Box\n")
        self.assertEqual(self.kinds_found(), ["Gift.Look=Shiny"])
        self.write("Activity/5-2/Gift.csv", self.gift + "1,5,,,,,Box\n")
        self.assertEqual(self.kinds_found(), [])

    def test_a_reader_of_two_tables_with_the_kind_column_needs_it_in_one_of_them(self):
        (self.src / "config" / "schema").mkdir(parents=True)
        (self.src / "config" / "schema" / "b.tables").write_text(
            "table BagLevel : multi ID\n  ID int32\n  itemType int32\n\n"
            "table BagItem : dict ID\n  ID int32\n  itemType int32\n\ntable Shelf : dict ID\n  ID int32\n  itemType int32\n")
        (self.src / "Bag.cpp").write_text('#include "config/BagLevelTable.h"\n#include "config/BagItemTable.h"\n'
                                          "int S(const BagItem* k) { switch (k->itemType) { case 2: return 1; case 3: return 2; } }\n")
        head = "ID,itemType\nint32,int32\nid,itemtype\n,\n"
        self.write("BagLevel.csv", head + "1,1\n2,2\n")
        self.write("BagItem.csv", head + "1,3\n")
        self.write("Shelf.csv", head + "1,1\n")
        self.assertEqual(self.kinds_found(), [])
        self.write("BagItem.csv", head + "1,1\n")
        self.assertEqual(self.kinds_found(), ["BagItem.itemType=3", "BagLevel.itemType=3"])

    def test_generated_names_in_a_filled_tables_text_columns_are_found(self):
        self.write_kind_schema()
        cases = [("1,,,,,,Gift Name 1\n2,,,,,,Gift Name 2\n3,1,,,,,Box\n", ["names Gift.csv Name"]),
                 ("1,,,,,,Name_3\n2,1,,,,,Box\n", ["names Gift.csv Name"]),
                 ("1,,,,,,Box 2\n2,1,,,,,Crate\n", [])]
        for rows, want in cases:
            with self.subTest(rows=rows):
                self.write("Gift.csv", self.gift + rows)
                lines, _ = self.run_check()
                self.assertEqual([l.split(":")[1].strip() for l in lines if l.startswith("sample_check: names")], want)
        # A placeholder table's names are its one placeholder finding.
        self.write("Gift.csv", self.gift + "1,,,,,,Gift Name 1\n2,,,,,,Gift Name 2\n")
        lines, _ = self.run_check()
        self.assertFalse(any("names Gift.csv" in l for l in lines), lines)
        self.assertTrue(any("placeholder Gift.csv" in l for l in lines), lines)

    def test_the_allowed_list_keeps_a_finding_quiet_and_fails_when_it_is_stale(self):
        self.write("Hero.csv", HEADER)
        self.allowed.write_text("# reasons\nempty Hero.csv: open: the heroes' rows are still to be written\n")
        lines, ok = self.run_check()
        self.assertTrue(ok, lines)
        self.assertIn("1 findings, 1 of them allowed (1 still open: rows not written yet), 0 to mend", lines[-1])
        self.write("Hero.csv", HEADER + "1,Archer,7\n")
        lines, ok = self.run_check()
        self.assertFalse(ok)
        self.assertTrue(any("empty Hero.csv is allowed" in l for l in lines), lines)

    def test_an_allowed_entry_without_a_reason_is_refused(self):
        self.allowed.write_text("empty Hero.csv\n")
        with self.assertRaises(ValueError):
            self.run_check()


if __name__ == "__main__":
    unittest.main()
