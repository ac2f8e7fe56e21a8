"""The soak's totals read the workers' output as bytes: a line holding bytes that are not UTF-8 (a
storm echoes hostile bodies) is printed and counted, never dropped; the expected refusals are one
count a kind, apart from the faults."""
import os
import shutil
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(os.path.dirname(HERE), "soak-summary")


class SoakSummaryTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        for name in os.listdir(os.path.join(HERE, "soak-fixture")):
            shutil.copy(os.path.join(HERE, "soak-fixture", name), self.folder)

    def tearDown(self):
        shutil.rmtree(self.folder)

    def run_tool(self, *args):
        return subprocess.run([TOOL, *args], capture_output=True, timeout=60)

    def test_a_fault_line_with_bytes_that_are_not_utf8_is_printed_and_counted(self):
        done = self.run_tool("totals", self.folder, "60", "2")
        self.assertEqual(done.returncode, 1)  # the fixture's storm logged a fault
        out = done.stdout.decode("utf-8")  # the console's text is UTF-8, the stray bytes written as \xNN
        self.assertIn("[Storm] fault seed 7 message 4242 HeroDataNotify (hostile push, screen HeroDialog): "
                      "the name \\xe4\\xb8 cut \\x80\n", out)
        self.assertIn("soak: 35000 messages, 310 handled classes reached, 60 s, 2 workers, 2 storms, 1 fault lines\n", out)

    def test_the_expected_refusals_are_one_count_a_kind_apart_from_the_faults(self):
        out = self.run_tool("totals", self.folder, "60", "2").stdout.decode("utf-8")
        self.assertIn("soak: expected refusals (Error lines of bad input, not faults): 21 in 3 kinds; the most: "
                      "[Hero] no hero ... x17; [Chat] a line of another channel: \\xff\\xfe\\xc3 ... x3; "
                      "[Item] the item \\xc0\\xaf has no row ... x1", out)
        self.assertNotIn("logged error", out)  # the storms' own refusal lines are summed, not repeated
        with open(os.path.join(self.folder, "refusals.txt"), encoding="utf-8") as f:
            listing = f.read().splitlines()
        self.assertEqual([l.split(None, 1) for l in listing[1:]],
                         [["17", "[Hero] no hero ..."], ["3", "[Chat] a line of another channel: \\xff\\xfe\\xc3 ..."],
                          ["1", "[Item] the item \\xc0\\xaf has no row ..."]])

    def test_a_guards_refusals_are_summed_by_their_place(self):
        for worker, count in (("worker-0-0.txt", 4), ("worker-1-0.txt", 5)):
            with open(os.path.join(self.folder, worker), "ab") as f:
                f.write(b"[Storm] refused x%d at src/contest/arena/ArenaData.cpp:16: an arena push without its arena\n" % count)
        out = self.run_tool("totals", self.folder, "60", "2").stdout.decode("utf-8")
        self.assertIn("soak: expected refusals (Error lines of bad input, not faults): 30 in 4 kinds; the most: "
                      "[Hero] no hero ... x17; src/contest/arena/ArenaData.cpp:16: an arena push without its arena x9", out)
        self.assertNotIn("refused x", out)

    def test_progress_gives_a_line_a_worker_with_its_running_storm(self):
        log = os.path.join(self.folder, "client.err")
        with open(log, "wb") as f:
            f.write(b"[Storm] sent 10000, 3 screen openings\n\xff\xfe\n[Storm] sent 20000, 5 screen openings\n")
        # Worker 1's second storm runs: its output file is there, still empty.
        open(os.path.join(self.folder, "worker-1-1.txt"), "w").close()
        with open(os.path.join(self.folder, "worker-1.current"), "w") as f:
            f.write(f"9 {self.folder}/worker-1-1.txt {log}\n")
        out = self.run_tool("progress", self.folder).stdout.decode("utf-8").splitlines()
        self.assertEqual(out, ["soak: worker 0: 1 storms done, 20,000 messages, 1 fault lines",
                               "soak: worker 1: 1 storms done, 15,000 messages, 0 fault lines; storm 2 (seed 9) "
                               "running, 20,000 messages sent so far"])


if __name__ == "__main__":
    unittest.main()
