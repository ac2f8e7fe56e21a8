# The project's commands; `make help` lists them (and `make` alone prints that list).
#
# make run   installs what is missing, builds, and runs the client through its demo tour, then taps
#            every control of every registered screen in four shards side by side (game::TapSweep),
#            ending with the tour's reach and the tap reach; about twenty seconds after the build,
#            on simulated time (frames back to back, the local peers inside the client on its clock).
#            The console shows the script's own lines; the client's logs are named at the end.
# make sweep builds, then opens every registered screen of the client (game::ScreenSweep) and
#            prints its figures (make test runs it in four shards)
# make test  installs what is missing, builds, and runs every test (WERROR=1: warnings fail the
#            build, as in CI; docs/build.md)
# make play  builds, then starts the local server and the client a player runs, logged in at home,
#            to play by hand through its line commands until Ctrl-C (tools/play.sh, docs/devserver.md)
# make bench builds the benchmarks in Release (WERROR=1 as for make test), measures every screen's frames (the frame-cost
#            sweep, build/bench/frame-report.txt), runs the benchmarks, showing their tables, and ends
#            with one table of every figure that has a goal or a peer (tools/bench-table, goals in
#            bench/goals.tsv); the benchmarks' whole output is in build/bench/bench-output.log
# make fuzz  builds, then runs every fuzzer for FUZZ_SECONDS (default 60) on JOBS workers
#            (FUZZ_ONLY='data_|front' runs only the fuzzers whose names match)
# make soak  builds, then runs the client's push storm for SOAK_SECONDS (default 600) on JOBS
#            workers, each with its own seed, and prints progress, messages, classes reached,
#            the expected refusals by kind and the faults
# make coverage  builds the coverage preset (gcc --coverage, no sanitizers), runs the tour, the tap
#            sweep, the screen sweep (its peers over TLS) and four storms of STORM_ROUNDS rounds
#            (default 3), each through its share of the screens STORM_SCREEN_ROUNDS times (default 1),
#            on the simulated clock,
#            and reports the production lines, functions and branches under src/ they execute, per
#            library and per file, with gcovr's HTML view (build/coverage/report/runs); then runs the
#            suite there and reports the runs and the unit tests together (report/runs+tests;
#            COVERAGE_TESTS=0 leaves that out); docs/reach.md
# NOBUILD=1: make sweep, fuzz, soak and coverage run on the build one has, without configuring or
#            building first.
JOBS ?= $(shell nproc)
# make run TLS=1: the local peers serve https:// and wss:// with a certificate made at start
TLS ?=
FUZZ_SECONDS ?= 60
FUZZ_ONLY ?=
SOAK_SECONDS ?= 600
STORM_ROUNDS ?= 3
STORM_SCREEN_ROUNDS ?= 1
COVERAGE_TESTS ?= 1
NOBUILD ?=
# WERROR=1 builds with warnings as errors (-DCLIENT_WERROR=ON; .ci/run sets it); any other value builds
# without, so that a later plain `make test` does not keep the setting from an earlier one
WERROR ?=

.DEFAULT_GOAL := help
.PHONY: help setup configure build test run play sweep bench fuzz soak coverage clean

# The build a target runs on: nothing with NOBUILD=1, else the dev build.
ifeq ($(NOBUILD),1)
DEV_BUILD :=
COVERAGE_BUILD :=
else
DEV_BUILD := build
COVERAGE_BUILD := coverage-build
endif

help:
	@echo "make with no target prints this list and does nothing else; make TARGET [VARIABLE=value ...] runs one:"
	@echo "  help      this list (also what make alone prints)"
	@echo "  setup     installs the Debian packages the build needs that are missing (tools/setup.sh)"
	@echo "  configure setup, then configures the dev preset (build/dev)"
	@echo "  build     configure, then builds the dev preset with JOBS jobs"
	@echo "  test      build, then runs every test (ctest --preset dev -j JOBS)"
	@echo "  play      build, then the local server and the client logged in at home, played by hand (tools/play.sh)"
	@echo "  run       build, then the demo tour and the tap sweep (tools/run-demo.sh build/dev)"
	@echo "  sweep     build, then the screen sweep of every registered screen (tools/run-demo.sh build/dev sweep)"
	@echo "  bench     the Release build (build/bench), the frame-cost sweep, every benchmark and the goal table"
	@echo "  fuzz      build, then every fuzzer for FUZZ_SECONDS on JOBS workers (tools/fuzz.sh)"
	@echo "  soak      build, then push storms for SOAK_SECONDS on JOBS workers (tools/soak.sh)"
	@echo "  coverage  the coverage build (build/coverage), its runs and tests, and the report (tools/coverage.sh)"
	@echo "  clean     removes build/"
	@echo "The variables (default):"
	@echo "  JOBS=N               jobs of the build and the tests, workers of fuzz and soak (the machine's cores)"
	@echo "  NOBUILD=1            sweep, fuzz, soak and coverage run on the build one has, unbuilt (off)"
	@echo "  WERROR=1             test, build and bench: warnings fail the build, as in CI (off)"
	@echo "  TLS=1                run and sweep: the local peers serve https:// and wss:// (off)"
	@echo "  FUZZ_SECONDS=N       fuzz: each fuzzer's seconds (60)"
	@echo "  FUZZ_ONLY=REGEX      fuzz: only the fuzzers whose names match (all)"
	@echo "  SOAK_SECONDS=N       soak: the soak's seconds (600)"
	@echo "  STORM_ROUNDS=N       coverage: the rounds of each storm (3)"
	@echo "  STORM_SCREEN_ROUNDS=N  coverage: the rounds of each storm's share of the screens (1)"
	@echo "  COVERAGE_TESTS=0|1   coverage: also the suite and the runs+tests report (1)"
	@echo "Each script's flags: tools/<script> --help; docs/development.md."

setup:
	@tools/setup.sh

configure: setup
	@cmake --preset dev -DCLIENT_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF) >/dev/null

build: configure
	@cmake --build --preset dev -j $(JOBS)

test: build
	@ctest --preset dev -j $(JOBS)

run: build
	@TLS=$(TLS) tools/run-demo.sh build/dev

play: build
	@tools/play.sh build/dev

sweep: $(DEV_BUILD)
	@TLS=$(TLS) tools/run-demo.sh build/dev sweep

# The benchmarks' console output (their tables: Google Benchmark's on standard output) is shown
# and kept per program for tools/bench-table; what they log (standard error) goes with it to the
# whole output's file only.
bench: setup
	@cmake --preset bench -DCLIENT_WERROR=$(if $(filter 1,$(WERROR)),ON,OFF) >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@TAP_SHARDS=0 tools/run-demo.sh build/bench framecost
	@mkdir -p build/bench/results && rm -f build/bench/results/*.txt build/bench/results/*.json
	@full=build/bench/bench-output.log; rm -f $$full; status=0; for b in build/bench/bench/*_bench; do n=$$(basename $$b); \
	  echo "== $$b" | tee -a $$full; \
	  $$b --benchmark_out=build/bench/results/$$n.json --benchmark_out_format=json 2>>$$full | \
	    tee build/bench/results/$$n.txt | tee -a $$full; done; \
	  tools/bench-table build/bench/results || status=1; \
	  echo "bench: every program's whole output (their tables and what they logged): $$full"; exit $$status

fuzz: $(DEV_BUILD)
	@tools/fuzz.sh build/dev $(FUZZ_SECONDS) $(JOBS) '$(FUZZ_ONLY)'

soak: $(DEV_BUILD)
	@tools/soak.sh build/dev $(SOAK_SECONDS) $(JOBS)

coverage-build: setup
	@cmake --preset coverage >/dev/null
	@cmake --build --preset coverage -j $(JOBS)

coverage: $(COVERAGE_BUILD)
	@STORM_ROUNDS=$(STORM_ROUNDS) STORM_SCREEN_ROUNDS=$(STORM_SCREEN_ROUNDS) TESTS=$(COVERAGE_TESTS) CTEST_JOBS=$(JOBS) tools/coverage.sh build/coverage

clean:
	@rm -rf build
