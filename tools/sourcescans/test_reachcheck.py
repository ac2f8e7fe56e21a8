"""Tests of tools/reach-check on small pages and runs' reports of their own."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "reach-check")


def line(number, count):
    return {"line_number": number, "count": count, "gcovr/noncode": False, "branches": []}


def function(name, lineno, count):
    return {"name": name, "lineno": lineno, "execution_count": count}


# Launch.cpp: Fire ran, Launch never did; Shots.cpp: Register ran, ShootOnce never did (its two
# instances of one definition both at 0); Idle.cpp never entered; Helper.cpp: BulletHelper::Shoot
# has two definitions, of which one ran, BulletHelper::Aim none (a mangled name, demangled).
TRACE = {"files": [
    {"file": "src/battle/buff/Launch.cpp", "lines": [line(1, 3), line(5, 0)],
     "functions": [function("Fire", 1, 3), function("Launch", 5, 0)]},
    {"file": "src/battle/services/Shots.cpp", "lines": [line(1, 2), line(4, 0)],
     "functions": [function("Register", 1, 2), function("ShootOnce()", 4, 0), function("ShootOnce()", 4, 0)]},
    {"file": "src/battle/buff/Idle.cpp", "lines": [line(1, 0)], "functions": [function("Idle", 1, 0)]},
    {"file": "src/battle/bullet/Helper.cpp", "lines": [line(1, 1), line(8, 0), line(12, 0)],
     "functions": [function("battle::BulletHelper::Shoot(int)", 1, 1),
                   function("battle::BulletHelper::Shoot(int, int)", 8, 0),
                   function("_ZN6battle12BulletHelper3AimEv", 12, 0)]},
    {"file": "src/battle/bullet/Built.cpp", "lines": [line(1, 1), line(3, 0), line(5, 1)],
     "functions": [function("battle::Install()", 1, 1), function("battle::Install()::{lambda(int)#1}", 3, 0),
                   function("battle::Install()::{lambda(int)#2}", 5, 1)]},
    {"file": "src/view/buff/Launch.cpp", "lines": [line(1, 0)], "functions": [function("Other", 1, 0)]},
]}


def page(entries, still=()):
    text = "# Reach\n\n## Loops\n\n- `buff/Idle.cpp`: reached by nothing here, outside the section.\n\n"
    text += "## Code reach\n\n### What the runs never reach\n\nbattle (81 % of lines)\n"
    text += "".join(f"- {e}\n" for e in entries)
    if still:
        text += "\n### Still to be reached\n\nbattle\n" + "".join(f"- {e}\n" for e in still)
    return text + "\n## Next\n\n- `buff/Idle.cpp`: reached, outside the section.\n"


class ReachCheckTest(unittest.TestCase):
    def run_tool(self, entries, still=(), trace=TRACE):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        os.makedirs(os.path.join(root, "docs"))
        os.makedirs(os.path.join(root, "src", "battle", "bullet"))
        with open(os.path.join(root, "src", "battle", "bullet", "Built.cpp"), "w") as f:
            f.write("void Install() {\n  auto& buffs = Slots();\n  buffs.ShootOnce = [](int) {};\n"
                    "  // the aim\n  buffs.ProcessCD = [](int) {};\n}\n")
        with open(os.path.join(root, "docs", "reach.md"), "w") as f:
            f.write(page(entries, still))
        report = os.path.join(root, "report")
        if trace is not None:
            os.makedirs(report)
            with open(os.path.join(report, "coverage.json"), "w") as f:
                json.dump(trace, f)
        done = subprocess.run([sys.executable, "-B", TOOL, "--root", root, "--report", report],
                              capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_claims_held_to_the_report(self):
        cases = [
            # A function that ran, by its file's part.
            ("`buff/Launch.cpp`'s `Fire`: reached by every battle.", 0, "0 false"),
            # The file named whole: Launch never ran and the entry does not name it as left.
            ("`buff/Launch.cpp`: reached by the stage battles.", 1,
             "names src/battle/buff/Launch.cpp as reached whole, but of its functions 1 never ran"),
            # The same, with what is left named in a statement that does not say reached.
            ("`buff/Launch.cpp`: reached by the stage battles. Left: `Launch`, which no caller uses (service).", 0, "0 false"),
            ("`services/Shots.cpp`'s `ShootOnce`: reached by the shooting skill.", 1,
             "names as reached `ShootOnce`, which never ran (src/battle/services/Shots.cpp)"),
            ("`buff/Idle.cpp`'s idle walk: reached by the pauses.", 1,
             "names as reached src/battle/buff/Idle.cpp, of which no line ran"),
            # One of the two definitions of Shoot ran; the owner's member form and the qualified form.
            ("`BulletHelper`'s `Shoot`: reached by the volleys.", 0, "0 false"),
            ("`BulletHelper::Aim`: reached by the volleys.", 1, "names as reached `BulletHelper::Aim`"),
            ("`BulletHelper`'s `Aim`: reached by the volleys.", 1, "names as reached `BulletHelper::Aim`"),
            # Negated claims and what is left after "Left:" are not claims.
            ("`services/Shots.cpp`'s `ShootOnce`: never reached, no caller uses it (service).", 0, "0 false"),
            ("`services/Shots.cpp`'s `Register`: reached at start-up. Left: `ShootOnce` (service).", 0, "0 false"),
            ("`services/Shots.cpp`'s `Register` is reached at start-up; `ShootOnce` stays unreached (service).", 0, "0 false"),
            # a reason that names no kind, nor points to the section still to be reached
            ("`services/Shots.cpp`'s `ShootOnce` stays unreached: the sample has no shot.", 1, "a reason of no kind"),
            ("`services/Shots.cpp`'s `ShootOnce` stays unreached (below, \"Still to be reached\").", 0, "0 false"),
            # A slot's lambda, by the slot's name in its file's source.
            ("`bullet/Built.cpp`'s `ShootOnce` service: reached by the sample's skills.", 1,
             "names as reached `ShootOnce`, which never ran (src/battle/bullet/Built.cpp)"),
            ("`bullet/Built.cpp`'s `ProcessCD` service: reached by the sample's skills.", 0, "0 false"),
            # A name that is no function (a column) is not checked; the library's file is found first.
            ("`buff/Launch.cpp`'s `Fire`: reached by the `Interval` column's rows.", 0, "0 false"),
        ]
        for entry, want, out in cases:
            with self.subTest(entry=entry):
                code, report = self.run_tool([entry])
                self.assertEqual(code, want, report)
                self.assertIn(out, report)

    def test_ruled_out_reasons_only_in_the_section_still_to_be_reached(self):
        cases = [
            (["`buff/Launch.cpp`'s `Launch`: **to be reached**, sample data."], [], 1,
             "a reason that excuses nothing"),
            (["The wave's reward: it keeps the sample battles balanced."], [], 1, "a reason that excuses nothing"),
            ([], ["`buff/Launch.cpp`'s `Launch`: to be reached with a launching skill.",
                  "`buff/Idle.cpp`: the pauses' walk, the sample has no pause."], 0,
             "0 false; 2 entries still to be reached"),
        ]
        for entries, still, want, out in cases:
            with self.subTest(entries=entries, still=still):
                code, report = self.run_tool(entries, still)
                self.assertEqual(code, want, report)
                self.assertIn(out, report)

    def test_without_a_report_the_check_runs_on_its_fixture(self):
        code, report = self.run_tool(["`buff/Idle.cpp`: reached."], trace=None)
        self.assertEqual(code, 0, report)
        self.assertIn("the check runs on its fixture", report)
        self.assertIn("4 false claims found, 1 entry still to be reached", report)
        self.assertIn("as expected", report)
        # The page's reasons are read without a report too.
        code, report = self.run_tool(["`buff/Idle.cpp`'s walk: **to be reached**, sample data."], trace=None)
        self.assertEqual(code, 1, report)
        self.assertIn("a reason that excuses nothing", report)


if __name__ == "__main__":
    unittest.main()
