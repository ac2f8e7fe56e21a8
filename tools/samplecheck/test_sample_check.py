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

    def test_the_allowed_list_keeps_a_finding_quiet_and_fails_when_it_is_stale(self):
        self.write("Hero.csv", HEADER)
        self.allowed.write_text("# reasons\nempty Hero.csv: to be filled\n")
        lines, ok = self.run_check()
        self.assertTrue(ok, lines)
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
