# Tarsel SUDOKU: the two commands a newcomer needs are `make run` and `make test`.
# Each installs the missing Debian packages first.

CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# Tests wait on processes, sockets and sleeps part of the time: one more than
# the cores keeps both busy.
TEST_JOBS ?= $(shell echo $$(( $(JOBS) + 1 )))
FUZZ_SECONDS ?= 60

.PHONY: all deps configure build run test bench fuzz dist deb aktualizacja dostepnosc clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build build -j $(JOBS)

run: build
	./build/game/tarsel-sudoku

# The distribution medium of the current build in dist/: the installer's
# folder and its tarball Tarsel_SUDOKU.tar.gz.
dist: build
	cmake --build build -j $(JOBS) --target nosnik
	rm -rf dist && mkdir dist
	cp -a build/nosnik/Tarsel_SUDOKU/. build/nosnik/Tarsel_SUDOKU.tar.gz dist/

# The Debian package tarsel-sudoku_<version>_<arch>.deb of a release build in
# build-deb/, then its test: the fields and files, lintian, appstreamcli,
# desktop-file-validate, and the game started from the unpacked package.
deb: deps
	cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARSEL_PACKAGED=ON -DTARSEL_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-deb -j $(JOBS)
	cd build-deb && cpack -G DEB
	ctest --test-dir build-deb --output-on-failure --no-tests=error

# The signed update of the current build and the reference service's folder
# around it, in build/dist: `build/tools/serwis/tarsel-serwis build/dist`
# serves it. Signs with the maker's key (see the README).
aktualizacja: build
	cmake --build build --target aktualizacja

# Every test, built with AddressSanitizer and UndefinedBehaviorSanitizer.
test: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARSEL_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure --no-tests=error -j $(TEST_JOBS)

# The game as a screen reader finds it over the accessibility bus (AT-SPI),
# under Xvfb and a session bus of its own: the tree of both screens, the ten
# named kind buttons, the 81 named cells of a STANDARD board. Debian's
# python3-gi serves the system's Python.
dostepnosc: configure
	cmake --build build -j $(JOBS) --target tarsel-sudoku
	/usr/bin/python3 scripts/drzewo_dostepnosci.py build/game

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARSEL_BENCH=ON $(CMAKE_FLAGS)
	cmake --build build-bench -j $(JOBS) --target benchmarks
	@for b in build-bench/bench/bench_*; do \
	  echo "== $$b"; \
	  QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-offscreen} $$b --benchmark_repetitions=9 --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 || exit 1; \
	done

# Every fuzz program of fuzz/ for FUZZ_SECONDS, built with clang, on a copy of
# its seed corpus (build-fuzz/corpus/<name>, which keeps what it finds) and
# with the dictionary of element names; a crash is kept in build-fuzz/artifacts.
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARSEL_FUZZ=ON -DTARSEL_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build build-fuzz -j $(JOBS) --target fuzzery
	@for f in build-fuzz/fuzz/fuzz_*; do \
	  name=$${f##*/fuzz_}; corpus=build-fuzz/corpus/$$name; artifacts=build-fuzz/artifacts/$$name; \
	  mkdir -p $$corpus $$artifacts; cp fuzz/corpus/$$name/* $$corpus/; \
	  echo "== $$f, $(FUZZ_SECONDS) s"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -dict=fuzz/xml.dict -artifact_prefix=$$artifacts/ $$corpus || exit 1; \
	done

clean:
	rm -rf build build-asan build-bench build-fuzz build-deb dist
