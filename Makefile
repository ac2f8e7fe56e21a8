# make run   installs what is missing, builds, and runs the client through its demo tour, then taps
#            every control of every registered screen in four shards side by side (game::TapSweep),
#            ending with the tour's reach and the tap reach; about twenty seconds after the build,
#            on simulated time (frames back to back, the local peers inside the client on its clock)
# make sweep builds, then opens every registered screen of the client (game::ScreenSweep) and
#            prints its figures (make test runs it in four shards)
# make test  installs what is missing, builds, and runs every test
# make play  builds, then starts the local server and the client a player runs, logged in at home,
#            to play by hand through its line commands until Ctrl-C (tools/play.sh, docs/devserver.md)
# make bench builds the benchmarks in Release, measures every screen's frames (the frame-cost
#            sweep, build/bench/frame-report.txt), runs the benchmarks and ends with one table of
#            every figure that has a goal or a peer (tools/bench-table, goals in bench/goals.tsv)
# make fuzz  builds, then runs every fuzzer for FUZZ_SECONDS (default 60) on JOBS workers
# make soak  builds, then runs the client's push storm for SOAK_SECONDS (default 600) on JOBS
#            workers, each with its own seed, and prints messages, classes reached and faults
#            (FUZZ_ONLY='data_|front' runs only the fuzzers whose names match)
# make coverage  builds the coverage preset (gcc --coverage, no sanitizers), runs the tour, the tap
#            sweep, the screen sweep and four storms of STORM_ROUNDS rounds (default 3), each through its
#            share of the screens STORM_SCREEN_ROUNDS times (default 1), on the simulated clock,
#            and reports the production lines and functions under src/ they execute, per library and
#            per file (build/coverage/report/runs); then runs the suite there and reports the runs and
#            the unit tests together (report/runs+tests; COVERAGE_TESTS=0 leaves that out); docs/reach.md
JOBS ?= $(shell nproc)
# make run TLS=1: the local peers serve https:// and wss:// with a certificate made at start
TLS ?=
FUZZ_SECONDS ?= 60
FUZZ_ONLY ?=
SOAK_SECONDS ?= 600
STORM_ROUNDS ?= 3
STORM_SCREEN_ROUNDS ?= 1
COVERAGE_TESTS ?= 1

.PHONY: setup configure build test run play sweep bench fuzz soak coverage clean

setup:
	@tools/setup.sh

configure: setup
	@cmake --preset dev >/dev/null

build: configure
	@cmake --build --preset dev -j $(JOBS)

test: build
	@ctest --preset dev -j $(JOBS)

run: build
	@TLS=$(TLS) tools/run-demo.sh build/dev

play: build
	@tools/play.sh build/dev

sweep: build
	@TLS=$(TLS) tools/run-demo.sh build/dev sweep

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@TAP_SHARDS=0 tools/run-demo.sh build/bench framecost
	@mkdir -p build/bench/results && rm -f build/bench/results/*.txt build/bench/results/*.json
	@for b in build/bench/bench/*_bench; do n=$$(basename $$b); echo "== $$b"; \
	  $$b --benchmark_out=build/bench/results/$$n.json --benchmark_out_format=json | tee build/bench/results/$$n.txt; done
	@tools/bench-table build/bench/results

fuzz: build
	@tools/fuzz.sh build/dev $(FUZZ_SECONDS) $(JOBS) '$(FUZZ_ONLY)'

soak: build
	@tools/soak.sh build/dev $(SOAK_SECONDS) $(JOBS)

coverage: setup
	@cmake --preset coverage >/dev/null
	@cmake --build --preset coverage -j $(JOBS)
	@STORM_ROUNDS=$(STORM_ROUNDS) STORM_SCREEN_ROUNDS=$(STORM_SCREEN_ROUNDS) TESTS=$(COVERAGE_TESTS) CTEST_JOBS=$(JOBS) tools/coverage.sh build/coverage

clean:
	@rm -rf build
