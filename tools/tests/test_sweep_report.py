"""The sweeps' HTML pages: every tap with what it did and, for one that did nothing, whether the
wiring page lists it and why; every swept screen with its outcome, what a refused one logged, and
its frame cost when measured."""
import os
import subprocess
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "sweep-report")

WIRING = """# Wiring
## Controls whose tap does nothing by design

- `ShopDialog/frame`: the frame only shows the shop's art

## Another list
- `ShopDialog/btnBuy`: not this list's
"""

TAPS = (b"[Taps] tap ShopDialog/btnBuy\n"
        b"[Taps] ShopDialog: btnBuy -> request ShopBuyRequest\n"
        b"[Taps] ShopDialog: frame -> nothing\n"
        b"[Taps] ShopDialog: list.item[0] -> nothing (bar changes by itself)\n"
        b"[Taps] HeroDialog: btnClose -> closed the screen\n"
        b"\xff\xfe a stray line\n")

SWEEP = (b"[Sweep] open ShopDialog\n"
         b"[Shop] the shop 0 has no row\n"
         b"[Sweep] open HeroDialog\n"
         b"[Sweep] frame cost: (home) mean 0.500 ms, worst 0.900 ms over 30 frames\n"
         b"[Sweep] frame cost: HeroDialog mean 1.250 ms, worst 2.000 ms over 30 frames\n"
         b"[Sweep] screen ShopDialog: refused\n"
         b"[Sweep] screen HeroDialog: shown with content\n"
         b"[Sweep] screen BagDialog: shown with nothing, not back at home, 2 error lines\n")


class SweepReportTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.path = lambda name: os.path.join(self.dir.name, name)

    def tearDown(self):
        self.dir.cleanup()

    def read(self, name):
        with open(self.path(name), encoding="utf-8") as f:
            return f.read()

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def taps(self, wiring, log, page):
        """The tap report of `log` written to `page`, exited 0, and the page's text."""
        done = subprocess.run([TOOL, "taps", "--wiring", wiring, "--out", self.path(page), log],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout, self.read(page)

    def test_the_tap_page_says_what_each_tap_did_and_whether_an_idle_one_is_listed(self):
        wiring = self.write("wiring.md", WIRING.encode())
        log = self.write("taps.log", TAPS)
        done = subprocess.run([TOOL, "taps", "--wiring", wiring, "--out", self.path("t.html"), log],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("4 controls tapped on 2 screens; 2 did something, 1 did nothing and are listed", done.stdout)
        self.assertIn("1 did nothing unlisted", done.stdout)
        self.assertIn(self.path("t.html"), done.stdout)
        page = self.read("t.html")
        self.assertIn("<td>btnBuy</td><td>request ShopBuyRequest</td><td></td>", page)
        self.assertIn("<tr class=\"listed\"><td>frame</td><td>nothing</td><td>yes: the frame only shows the shop&#x27;s art</td>", page)
        self.assertIn("<tr class=\"unlisted\"><td>list.item[0]</td><td>nothing (bar changes by itself)</td>"
                      "<td>no: not in docs/wiring.md</td>", page)
        self.assertIn("<h2 id=\"HeroDialog\">HeroDialog</h2>", page)

    def test_the_tap_map_follows_openings_tips_answers_and_scenes_from_home(self):
        wiring = self.write("wiring.md", WIRING.encode())
        log = self.write("map.log", (
            b"[Taps] home: MainDialog, MainBottomWidget\n"
            b"[Taps] MainDialog: btnShop -> opened ShopDialog\n"
            b"[Taps] MainBottomWidget: btnHero -> opened HeroDialog, HeroTabWidget; sent HeroListRequest\n"
            b"[Taps] ShopDialog: btnInfo -> tip ShopInfoTip\n"
            b"[Taps] ShopDialog: btnFight -> entered scene Combat with CombatDialog; sent BattleRequest\n"
            b"[Taps] ShopDialog: btnBack -> entered scene Home\n"
            b"[Taps] HeroDialog: btnBag -> request BagRequest\n"
            b"[Sweep] open BagDialog\n"
            b"[Taps] BagDialog: btnUse -> opened ItemDialog\n"
            b"[Taps] CombatDialog: btnClose -> closed the screen\n"))
        said, page = self.taps(wiring, log, "m.html")
        # Of the six screens tapped: home's two, the shop, the hero screen and the combat screen; the bag only
        # by the sweep's own open (the request's answer opened nothing), nor the item screen behind it.
        self.assertIn("5 of the 6 screens are reached from home by taps", said)
        self.assertIn("<tr><td>CombatDialog</td><td>ShopDialog</td><td>btnFight</td></tr>", page)
        self.assertIn("<tr><td>HeroTabWidget</td><td>MainBottomWidget</td><td>btnHero</td></tr>", page)
        self.assertIn("<li class=\"unlisted\">BagDialog: not listed</li>", page)
        self.assertNotIn("<tr><td>ItemDialog</td>", page)
        self.assertNotIn("<td>Home</td>", page)
        # The answer to the bag request opened the bag after the tap: the bag and what it opens are reached.
        with open(log, "ab") as f:
            f.write(b"[Taps] answer of HeroDialog/btnBag opened BagDialog\n"
                    b"[Taps] answer of CrashDialog/btnOk opened LostDialog\n")
        said, page = self.taps(wiring, log, "m.html")
        self.assertIn("6 of the 6 screens are reached from home by taps", said)
        self.assertIn("<tr><td>BagDialog</td><td>HeroDialog</td><td>btnBag (its request&#x27;s answer)</td></tr>", page)
        self.assertIn("<tr><td>ItemDialog</td><td>BagDialog</td><td>btnUse</td></tr>", page)
        # An answer on a screen off the map reaches nothing.
        self.assertNotIn("<tr><td>LostDialog</td>", page)

    def test_the_check_fails_on_an_off_map_screen_without_a_reason_of_an_allowed_kind(self):
        log = self.write("off.log", (
            b"[Taps] home: MainDialog\n"
            b"[Taps] MainDialog: btnShop -> opened ShopDialog\n"
            b"[Taps] ShopDialog: btnClose -> closed the screen\n"
            b"[Taps] GmDialog: btnRun -> request GmRequest\n"
            b"[Taps] GmDialog: btnCrash -> opened CrashDialog\n"
            b"[Taps] CrashDialog: btnOk -> closed the screen\n"
            b"[Taps] CrashDialog: btnGm -> opened GmDialog\n"
            b"[Taps] LostDialog: btnOk -> closed the screen\n"))
        cases = [
            # (the off-map section's items, the exit code, what stderr names)
            ("- `GmDialog`: debug: the GM console's page\n- `CrashDialog`: fault: the crash report\n"
             "- `LostDialog`: unopened: no screen opens it\n", 0, []),
            ("- `GmDialog`: debug: the GM console's page\n- `CrashDialog`: fault: the crash report\n",
             1, ["LostDialog is off the map from home and not listed"]),
            ("- `GmDialog`: debug: the GM console's page\n- `CrashDialog`: the sample lacks it\n"
             "- `LostDialog`: unopened: no screen opens it\n", 1, ["CrashDialog's reason names none of the kinds"]),
            ("- `GmDialog`: debug: the GM console's page\n- `CrashDialog`: fault: the crash report\n"
             "- `LostDialog`: unopened: no screen opens it\n- `ShopDialog`: unopened: a stale entry\n",
             1, ["ShopDialog is listed under \"Screens off the tap map\" but is reached from home"]),
            # A screen opened only from another off-map screen names the tap; the taps must show it.
            ("- `GmDialog`: debug: the GM console's page\n- `CrashDialog`: via: GmDialog/btnCrash\n"
             "- `LostDialog`: unopened: no screen opens it\n", 0, []),
            ("- `GmDialog`: debug: the GM console's page\n- `CrashDialog`: via: GmDialog/btnRun\n"
             "- `LostDialog`: unopened: no screen opens it\n",
             1, ["CrashDialog is listed as opened via GmDialog/btnRun, which the taps do not show opening it"]),
            ("- `CrashDialog`: via: GmDialog/btnCrash\n- `LostDialog`: unopened: no screen opens it\n",
             1, ["GmDialog is off the map from home and not listed",
                 "CrashDialog is listed as opened via GmDialog/btnCrash, whose screen GmDialog is not listed"]),
            ("- `GmDialog`: via: CrashDialog/btnGm\n- `CrashDialog`: via: GmDialog/btnCrash\n"
             "- `LostDialog`: unopened: no screen opens it\n",
             1, ["CrashDialog is listed as opened via a chain of screens that comes back to CrashDialog"]),
            # A screen still to be reached says what it wants; it passes until the map reaches it, and
            # a via chain may not end at one.
            ("- `GmDialog`: debug: the GM console's page\n- `CrashDialog`: fault: the crash report\n"
             "- `LostDialog`: wants: a tap on the lost page's entry\n", 0, []),
            ("- `GmDialog`: debug: the GM console's page\n- `CrashDialog`: fault: the crash report\n"
             "- `LostDialog`: unopened: no screen opens it\n- `ShopDialog`: wants: its entry tapped\n",
             1, ["ShopDialog is listed under \"Screens off the tap map\" but is reached from home"]),
            ("- `GmDialog`: wants: the GM console's entry\n- `CrashDialog`: via: GmDialog/btnCrash\n"
             "- `LostDialog`: unopened: no screen opens it\n",
             1, ["CrashDialog is listed as opened via a chain that ends at GmDialog, still to be reached"]),
        ]
        for items, code, said in cases:
            with self.subTest(items=items):
                wiring = self.write("wiring.md", (WIRING + "\n## Screens off the tap map\n\n" + items).encode())
                done = subprocess.run([TOOL, "taps", "--check", "--wiring", wiring, "--out", self.path("o.html"), log],
                                      capture_output=True, text=True, timeout=60)
                self.assertEqual(done.returncode, code, done.stderr)
                for text in said:
                    self.assertIn(text, done.stderr)
        # Without --check the page is written whatever the list says, the off-map screens counted.
        wiring = self.write("wiring.md", (WIRING + "\n## Screens off the tap map\n\n" + cases[1][0]).encode())
        done = subprocess.run([TOOL, "taps", "--wiring", wiring, "--out", self.path("o.html"), log],
                              capture_output=True, text=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("2 of the 5 screens are reached from home by taps, 2 off it with their listed reason, "
                      "0 still to be reached (listed as wanting what they need), "
                      "1 off it unlisted or with a reason of no allowed kind", done.stdout)
        page = self.read("o.html")
        self.assertIn("<li class=\"listed\">GmDialog: debug: the GM console&#x27;s page (opened by CrashDialog/btnGm)</li>", page)
        # An off-map screen names what opens it among the taps, the chain to follow back towards home.
        self.assertIn("<li class=\"listed\">CrashDialog: fault: the crash report (opened by GmDialog/btnCrash)</li>", page)

    def test_the_screen_page_gives_each_outcome_what_a_refused_screen_logged_and_the_frame_cost(self):
        log = self.write("sweep.log", SWEEP)
        done = subprocess.run([TOOL, "screens", "--out", self.path("s.html"), log], capture_output=True, text=True,
                              timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("3 screens swept: 1 shown with content, 1 shown with nothing, 1 refused", done.stdout)
        self.assertIn("Home: 0.500 ms mean, 0.900 ms worst.", done.stdout)
        page = self.read("s.html")
        self.assertIn("<tr class=\"refused\"><td>ShopDialog</td><td>refused</td><td>yes</td><td>0</td>"
                      "<td>not measured</td><td><pre>[Shop] the shop 0 has no row</pre></td></tr>", page)
        self.assertIn("<td>HeroDialog</td><td>shown with content</td><td>yes</td><td>0</td>"
                      "<td>1.250 / 2.000 (30 frames)</td><td><pre></pre></td>", page)
        self.assertIn("<tr class=\"empty\"><td>BagDialog</td><td>shown with nothing</td><td>no</td><td>2</td>", page)


if __name__ == "__main__":
    unittest.main()
