# Tarsel SUDOKU: the two commands a newcomer needs are `make run` and `make test`.
# Each installs the missing Debian packages first.

CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all deps build run test bench fuzz clean

all: build

deps:
	@scripts/install-deps.sh

build: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
	cmake --build build -j $(JOBS)

run: build
	./build/game/tarsel-sudoku

# Every test, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARSEL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARSEL_BENCH=ON $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS) --target benchmarks
	@for b in build-bench/bench/bench_*; do \
	  echo "== $$b"; \
	  $$b --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 || exit 1; \
	done

clean:
	rm -rf build build-asan build-bench build-fuzz
