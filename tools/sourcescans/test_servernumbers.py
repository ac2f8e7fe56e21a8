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
    def run_tool(self, verdicts, code=CODE):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        files = {"src/config/schema/shop.tables": SCHEMA, "src/net/messages/hero.proto": PROTO,
                 "src/shop/Shop.cpp": code, "src/shop/ShopTest.cpp": code,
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

    def test_a_statement_over_several_lines_is_read_whole_at_its_first_line(self):
        # The layout breaks these statements; each reads as its one-line form would.
        broken = (CODE.split("bool Shop::Red")[0] + "int Shop::Broken(const config::Store* store, std::int32_t extra) {\n"
                  "  const std::int32_t n =\n"
                  "      static_cast<std::int32_t>(\n"
                  "          store->Rate * 3);\n"
                  "  const std::int32_t held = core::ServerNumber::Or<std::int32_t>(\n"
                  "      static_cast<std::int32_t>(store->Rate * 3), 0, \"rate\");\n"
                  "  return Take(store->AdCount +\n"
                  "              extra);\n"
                  "}\n")
        cast_line = "const std::int32_t n = static_cast<std::int32_t>(store->Rate * 3);"
        sum_line = "return Take(store->AdCount + extra);"
        cases = [
            ([], 1, ["no verdict: src/shop/Shop.cpp:4: cast: " + cast_line,
                     "no verdict: src/shop/Shop.cpp:9: sum: " + sum_line,
                     "2 findings (1 sum, 1 cast, 0 index), 0 with a verdict, 2 without"]),
            ([f"src/shop/Shop.cpp | {cast_line} | checked on load", f"src/shop/Shop.cpp | {sum_line} | small"], 0,
             ["2 findings (1 sum, 1 cast, 0 index), 2 with a verdict, 0 without"]),
        ]
        for verdicts, want, lines in cases:
            with self.subTest(verdicts=verdicts):
                code, out = self.run_tool(verdicts, code=broken)
                self.assertEqual(code, want, out)
                for line in lines:
                    self.assertIn(line, out)


if __name__ == "__main__":
    unittest.main()
