"""Tests of tools/server-numbers on small source trees of their own."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SCHEMA = """table Store : dict ID
  ID       int32
  AdCount  int32
  Rate     double
"""

PROTO = """message HeroInfo {
  required int32 Seat = 1;
  optional double Speed = 2;
}
"""

CODE = """#include "shop/Shop.h"
std::map<std::int32_t, int> byId;
bool Shop::Red(const config::Store* store, std::int32_t extra) {
  if (ads < store->AdCount + extra) return true;                        // a sum
  const std::int32_t n = static_cast<std::int32_t>(store->Rate * 3);    // a cast from a double
  const auto& cell = cells[hero.Seat - 1];                              // an index
  byId[hero.Seat] = 1;                                                  // a dictionary: no finding
  const float t = info.Speed * 2;                                       // floating: no finding
  return ads < core::ServerNumber::HeldSum(store->AdCount, 1);          // checked: no finding
}
"""


class ServerNumbersTest(unittest.TestCase):
    def run_tool(self, verdicts):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        files = {"src/config/schema/shop.tables": SCHEMA, "src/net/messages/hero.proto": PROTO,
                 "src/shop/Shop.cpp": CODE, "src/shop/ShopTest.cpp": CODE,
                 "tools/servernumbers/allowed.txt": "".join(v + "\n" for v in verdicts)}
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        done = subprocess.run([sys.executable, "-B", os.path.join(TOOLS, "server-numbers"), "--root", root],
                              capture_output=True, text=True)
        return done.returncode, done.stdout

    def test_sums_casts_and_indexes_need_a_verdict(self):
        sum_line = "if (ads < store->AdCount + extra) return true;"
        cast_line = "const std::int32_t n = static_cast<std::int32_t>(store->Rate * 3);"
        index_line = "const auto& cell = cells[hero.Seat - 1];"
        all_three = [f"src/shop/Shop.cpp | {sum_line} | extra is at most 3",
                     f"src/shop/Shop.cpp | {cast_line} | the rate is checked on load",
                     f"src/shop/Shop.cpp | {index_line} | the seat is checked before"]
        cases = [
            ([], 1, ["no verdict: src/shop/Shop.cpp:4: sum: " + sum_line,
                     "no verdict: src/shop/Shop.cpp:5: cast: " + cast_line,
                     "no verdict: src/shop/Shop.cpp:6: index: " + index_line,
                     "3 findings (1 sum, 1 cast, 1 index), 0 with a verdict, 3 without"]),
            (all_three, 0, ["3 findings (1 sum, 1 cast, 1 index), 3 with a verdict, 0 without"]),
            (all_three[:2] + [f"src/shop/Shop.cpp | {index_line} | open: the seat is small today"], 1,
             ["no verdict: src/shop/Shop.cpp:6: index: " + index_line + " (its verdict is left open)",
              "3 findings (1 sum, 1 cast, 1 index), 2 with a verdict, 1 without"]),
            (all_three + ["src/shop/Shop.cpp | byId[hero.Seat] = 1; | a map"], 1,
             ["verdict names nothing found: src/shop/Shop.cpp | byId[hero.Seat] = 1;"]),
        ]
        for verdicts, want, lines in cases:
            with self.subTest(verdicts=verdicts):
                code, out = self.run_tool(verdicts)
                self.assertEqual(code, want, out)
                for line in lines:
                    self.assertIn(line, out)


if __name__ == "__main__":
    unittest.main()
