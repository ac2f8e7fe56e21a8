"""The scripts under tools/ answer --help and refuse a wrong flag, a missing value or a bad value by
name with exit 2, before they build, start or write anything."""
import os
import subprocess
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Every script a person runs: its --help exits 0 with one line a flag or argument.
SCRIPTS = ["run-demo.sh", "storm.sh", "soak.sh", "fuzz.sh", "coverage.sh", "boot-config-check.sh", "setup.sh",
           "suite-repeat", "local-peers.sh", "publish-package.py", "bench-table", "build-report", "coverage-report",
           "held-pointers", "shown-effects", "docs-lines", "soak-summary", "sweep-report", "includeorder/includeorder.py",
           "samplecheck/sample_check.py", "protogen/protogen.py", "tablegen/tablegen.py"]

# script, arguments, environment, what the refusal names
REFUSALS = [
    ("run-demo.sh", ["build/dev", "swep"], {}, "mode: unknown value 'swep' (did you mean: sweep"),
    ("run-demo.sh", ["--frobnicate"], {}, "unknown option --frobnicate"),
    ("run-demo.sh", ["build/nope"], {}, "no build in build/nope"),
    ("run-demo.sh", ["build/dev", "--taps", "4/4"], {}, "SHARD: not I/N with I below N: '4/4'"),
    ("run-demo.sh", ["build/dev", "sweep", "0/2"], {}, "mode sweep takes no shard"),
    ("run-demo.sh", ["build/dev", "tour", "0/1", "more"], {}, "unexpected argument 'more'"),
    ("run-demo.sh", [], {"TAP_SHARDS": "four"}, "TAP_SHARDS: not a whole number: 'four'"),
    ("run-demo.sh", [], {"TAPS_STRICT": "yes"}, "TAPS_STRICT: unknown value 'yes'"),
    ("run-demo.sh", [], {"CLOCK": "realtim"}, "CLOCK: unknown value 'realtim' (did you mean: realtime?)"),
    ("run-demo.sh", [], {"DEMO_START_DATE": "4 Jan"}, "DEMO_START_DATE: not a date"),
    ("storm.sh", ["build/dev", "seven"], {}, "SEEDS: not a whole number: 'seven'"),
    ("storm.sh", ["build/dev", "--storm-rounds", "3"], {}, "SEEDS: not a seed: '--storm-rounds'"),
    ("storm.sh", ["build/nope"], {}, "no build in build/nope"),
    ("storm.sh", ["build/dev", "7"], {"STORM_PARAMETERS": "NewHudEnable=false"},
     "STORM_PARAMETERS: not NAME,VALUE: 'NewHudEnable=false'"),
    ("soak.sh", ["build/dev", "10m"], {}, "SECONDS: not a whole number: '10m'"),
    ("soak.sh", ["build/dev", "60", "0"], {}, "JOBS: at least one worker"),
    ("soak.sh", ["--seconds", "60"], {}, "unknown option --seconds"),
    ("soak.sh", ["build/dev"], {"PROGRESS_SECONDS": "0"}, "PROGRESS_SECONDS: at least 1"),
    ("fuzz.sh", [], {}, "BUILD: missing"),
    ("fuzz.sh", ["build/dev", "1x"], {}, "SECONDS: not a whole number: '1x'"),
    ("fuzz.sh", ["build/nope"], {}, "BUILD: no build folder build/nope"),
    ("coverage.sh", ["build/nope"], {}, "no build in build/nope"),
    ("coverage.sh", [], {"TESTS": "2"}, "TESTS: unknown value '2'"),
    ("coverage.sh", [], {"STORM_ROUNDS": "x"}, "STORM_ROUNDS: not a whole number: 'x'"),
    ("boot-config-check.sh", ["--verbose"], {}, "unknown option --verbose"),
    ("setup.sh", ["now"], {}, "unexpected argument 'now'"),
    ("suite-repeat", ["--runs"], {}, "--runs: no value after it"),
    ("suite-repeat", ["--runs", "many"], {}, "take whole numbers"),
    ("local-peers.sh", [], {}, "sourced, not run"),
    ("publish-package.py", ["/tmp/unused-root", "main"], {}, "VERSION: missing"),
    ("publish-package.py", ["--force"], {}, "unknown option --force"),
    ("publish-package.py", ["/tmp/unused-root", "main", "1", "a=/no/such/file"], {}, "a: cannot read /no/such/file"),
    ("bench-table", ["--readme"], {}, "argument --readme: expected one argument"),
    ("bench-table", ["/no/such/results"], {}, "results: no folder /no/such/results"),
    ("build-report", ["/no/such/build"], {}, "no .ninja_log in /no/such/build"),
    ("build-report", ["--slow"], {}, "unrecognized arguments: --slow"),
    ("coverage-report", ["--build"], {}, "argument --build: expected one argument"),
    ("coverage-report", ["--build", "/no/such", "--out", "/tmp/x"], {}, "--build: no build folder /no/such"),
    ("coverage-report", ["--build", ".", "--out", "/tmp/x", "--objects", "some"], {}, "invalid choice: 'some'"),
    ("coverage-report", ["--build", ".", "--out", "/tmp/x", "--jobs", "many"], {}, "invalid int value: 'many'"),
    ("held-pointers", ["--frob"], {}, "unrecognized arguments: --frob"),
    ("docs-lines", ["--limit", "0"], {}, "--limit: must be at least 1"),
    ("docs-lines", ["--root", "/no/such"], {}, "--root: no docs/ folder in /no/such"),
    ("held-pointers", ["--root", "/no/such"], {}, "--root: no src/ folder in /no/such"),
    ("shown-effects", ["--root"], {}, "argument --root: expected one argument"),
    ("soak-summary", ["sumup", "."], {}, "unknown mode 'sumup'"),
    ("soak-summary", ["totals", "/no/such"], {}, "DIR: no folder /no/such"),
    ("soak-summary", ["totals", ".", "ten"], {}, "SECONDS: not a whole number: 'ten'"),
    ("sweep-report", ["tap", "--out", "/tmp/x.html", "a.log"], {}, "invalid choice: 'tap'"),
    ("sweep-report", ["taps", "/no/such.log"], {}, "the following arguments are required: --out"),
    ("sweep-report", ["taps", "--out", "/tmp/x.html", "/no/such.log"], {}, "no log /no/such.log"),
    ("includeorder/includeorder.py", ["--fast"], {}, "unrecognized arguments: --fast"),
    ("samplecheck/sample_check.py", ["testdata/tables"], {}, "the following arguments are required: src, allowed"),
]


def run(script, args, env=None):
    path = os.path.join(ROOT, "tools", script)
    command = ([path] if os.access(path, os.X_OK) else ["bash" if script.endswith(".sh") else "python3", path]) + args
    return subprocess.run(command, cwd=ROOT, capture_output=True, text=True, errors="replace", timeout=60,
                          env={**os.environ, **(env or {})})


class ScriptFlagsTest(unittest.TestCase):
    def test_every_script_answers_help_with_one_line_a_flag(self):
        for script in SCRIPTS:
            for flag in ("--help", "-h"):
                with self.subTest(script=script, flag=flag):
                    done = run(script, [flag])
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertIn("-h, --help", done.stdout)
                    self.assertEqual(done.stderr, "")

    def test_a_wrong_flag_a_missing_or_bad_value_is_refused_by_name(self):
        for script, args, env, named in REFUSALS:
            with self.subTest(script=script, args=args, env=env):
                done = run(script, args, env)
                self.assertEqual(done.returncode, 2, done.stdout + done.stderr)
                self.assertIn(named, done.stderr)
                self.assertNotIn("Traceback", done.stderr)


if __name__ == "__main__":
    unittest.main()
