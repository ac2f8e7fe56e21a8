# make run   installs what is missing, builds, and runs the client through what it can do
# make test  installs what is missing, builds, and runs every test
# make bench builds the benchmarks in Release and runs them
# make fuzz  builds, then runs every fuzzer for FUZZ_SECONDS (default 60) on JOBS workers
#            (FUZZ_ONLY='data_|front' runs only the fuzzers whose names match)
JOBS ?= $(shell nproc)
# make run TLS=1: the local peers serve https:// and wss:// with a certificate made at start
TLS ?=
FUZZ_SECONDS ?= 60
FUZZ_ONLY ?=

.PHONY: setup configure build test run bench fuzz clean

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

bench: setup
	@cmake --preset bench >/dev/null
	@cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do echo "== $$b"; $$b; done

fuzz: build
	@tools/fuzz.sh build/dev $(FUZZ_SECONDS) $(JOBS) '$(FUZZ_ONLY)'

clean:
	@rm -rf build
