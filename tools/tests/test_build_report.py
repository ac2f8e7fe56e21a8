"""The build report reads back to the last build that compiled something: a build that only ran a
generator or a link says nothing of the compile times."""
import os
import subprocess
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "build-report")

NINJA = """rule CXX_COMPILER__core_Debug
  command = g++
rule CXX_SHARED_LIBRARY_LINKER__core_Debug
  command = g++
rule CUSTOM_COMMAND
  command = true
build src/core/a.o: CXX_COMPILER__core_Debug ../src/a.cpp
build src/core/b.o: CXX_COMPILER__core_Debug ../src/b.cpp
build src/core/libcore.so: CXX_SHARED_LIBRARY_LINKER__core_Debug src/core/a.o src/core/b.o
build gen/tables.h: CUSTOM_COMMAND ../schema.tables
"""


class BuildReportTest(unittest.TestCase):
    def report(self, runs):
        with tempfile.TemporaryDirectory() as build:
            with open(os.path.join(build, "build.ninja"), "w") as f:
                f.write(NINJA)
            with open(os.path.join(build, ".ninja_log"), "w") as f:
                f.write("# ninja log v5\n")
                for run in runs:
                    for start, end, output in run:
                        f.write(f"{start}\t{end}\t0\t{output}\t0\n")
            done = subprocess.run([TOOL, build], capture_output=True, text=True, timeout=60)
            self.assertEqual(done.returncode, 0, done.stderr)
            return done.stdout

    def test_a_last_build_that_compiled_nothing_reads_back_to_the_one_that_did(self):
        # In the order ninja logs them: by their ends.
        compiled = [(0, 2500, "src/core/b.o"), (0, 4000, "src/core/a.o"), (4000, 4600, "src/core/libcore.so")]
        generated = [(0, 300, "gen/tables.h"), (300, 500, "src/core/libcore.so")]
        out = self.report([compiled, generated])
        self.assertIn("The last build compiled nothing (2 steps); the figures are those of the last build that "
                      "compiled something, 1 builds back.", out)
        self.assertIn("Slowest translation units (2 in the last build", out)
        self.assertIn("src/core/a.o", out)

    def test_a_last_build_that_compiled_is_reported_as_it_is(self):
        out = self.report([[(0, 300, "gen/tables.h")], [(0, 1000, "src/core/b.o")]])
        self.assertNotIn("compiled nothing", out)
        self.assertIn("Slowest translation units (1 in the last build", out)
        self.assertNotIn("gen/tables.h", out)


if __name__ == "__main__":
    unittest.main()
