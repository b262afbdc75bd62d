# Karvolint: `make run` sets up, builds and starts the game; `make test` sets up, builds and runs
# every test; `make package` builds the Debian package. All install missing Debian packages first.

BUILD     ?= build
ASAN      ?= build-asan
FUZZ      ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS   := settings_store_fuzz snapshot_fuzz saved_game_fuzz language_fuzz wave_fuzz
JOBS      ?= $(shell nproc)
GENERATOR := -G Ninja
CONFIGURE  = cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo
FORMAT_SOURCES = git ls-files -- '*.cpp' '*.h'

.PHONY: all deps configure build run test-build test format format-check bench test-asan fuzz package clean

all: build

deps:
	@./scripts/deps

$(BUILD)/build.ninja:
	$(CONFIGURE)

configure: deps $(BUILD)/build.ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD) && ./karvolint

# The tests run on a build with warnings as errors, as CI runs them. A build folder that `make build`
# configured leniently is switched over once and stays so.
test-build: deps
	@grep -qx 'KARVOLINT_WERROR:BOOL=ON' $(BUILD)/CMakeCache.txt 2>/dev/null || $(CONFIGURE) -DKARVOLINT_WERROR=ON
	cmake --build $(BUILD) -j $(JOBS)

test: test-build format-check
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The Debian package karvolint_<version>_<arch>.deb, written into the build folder.
package: build
	cmake --build $(BUILD) --target package

format:
	$(FORMAT_SOURCES) | xargs -r clang-format -i

format-check:
	@$(FORMAT_SOURCES) | xargs -r clang-format --dry-run --Werror \
	  || { echo "Sources are not formatted: run 'make format'." >&2; exit 1; }

bench: build
	$(BUILD)/karvolint_bench
	$(BUILD)/karvolint-cli bench

test-asan: deps
	cmake -S . -B $(ASAN) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DKARVOLINT_SANITIZE=ON -DKARVOLINT_CORE_ONLY=ON
	cmake --build $(ASAN) -j $(JOBS) --target karvolint_tests
	cd $(ASAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ./karvolint_tests

# libFuzzer runs over the parsers of outside input (settings store, saved game, language file),
# FUZZ_SECONDS each, with a corpus kept in the fuzz build folder.
fuzz: deps
	cmake -S . -B $(FUZZ) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DKARVOLINT_FUZZ=ON -DKARVOLINT_CORE_ONLY=ON -DKARVOLINT_BENCH=OFF
	cmake --build $(FUZZ) -j $(JOBS) --target $(FUZZERS)
	for f in $(FUZZERS); do mkdir -p $(FUZZ)/corpus/$$f && \
	  $(FUZZ)/$$f -max_total_time=$(FUZZ_SECONDS) $(FUZZ)/corpus/$$f || exit 1; done

clean:
	rm -rf $(BUILD) $(ASAN) $(FUZZ)
