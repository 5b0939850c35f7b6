# The two commands of the README:
#   make play   install what is missing, build, start the game
#   make test   install what is missing, build, run the whole test suite
BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# WERROR=ON turns every warning into an error (CI builds that way).
WERROR ?= OFF
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: play test build bootstrap sanitize tsan clean bench bench-graphics clang fuzz soak format format-check

bootstrap:
	@bash scripts/bootstrap.sh

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS) -DCLOSECALL_WERROR=$(WERROR)

build: bootstrap $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

play: build
	@bash scripts/play.sh $(BUILD_DIR)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: bootstrap
	cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCLOSECALL_SANITIZE=ON -DCLOSECALL_UNIT_ONLY=ON -DCLOSECALL_WERROR=$(WERROR)
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# The unit tests that run threads (the advert service and the cores' main-thread
# queue, sounds made by a worker) once more under ThreadSanitizer; any race
# reported fails the run.
TSAN_TESTS ?= ads engine_audio
empty :=
space := $(empty) $(empty)
tsan: bootstrap
	cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DCLOSECALL_TSAN=ON -DCLOSECALL_UNIT_ONLY=ON -DCLOSECALL_WERROR=$(WERROR)
	cmake --build build-tsan -j $(JOBS) $(addprefix --target test_,$(TSAN_TESTS))
	cd build-tsan && TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --output-on-failure -j $(JOBS) -R '^($(subst $(space),|,$(strip $(TSAN_TESTS))))$$'

# The unit tests built and run with clang, as CI does beside GCC.
clang: bootstrap
	CC=clang CXX=clang++ cmake -S . -B build-clang -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLOSECALL_UNIT_ONLY=ON -DCLOSECALL_WERROR=$(WERROR)
	cmake --build build-clang -j $(JOBS)
	cd build-clang && ctest --output-on-failure -j $(JOBS)

# The libFuzzer targets (tests/fuzz), each run FUZZ_SECONDS on a copy of its seed corpus;
# new findings land in build-fuzz/findings/NAME (keep them in tests/fuzz/corpus once fixed).
FUZZ_SECONDS ?= 60
# One target per tests/fuzz/Fuzz_NAME.cpp.
FUZZ_TARGETS = $(patsubst tests/fuzz/Fuzz_%.cpp,%,$(wildcard tests/fuzz/Fuzz_*.cpp))
fuzz: $(addprefix fuzz-,$(FUZZ_TARGETS))

fuzz-build: bootstrap
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCLOSECALL_UNIT_ONLY=ON -DCLOSECALL_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))

fuzz-%: fuzz-build
	@bash scripts/fuzz.sh build-fuzz $* $(FUZZ_SECONDS)

# The windowed app offscreen on the autopilot for SOAK_SECONDS (default an hour), rides
# chained through the restart path; frames, crashes and resident memory every minute.
SOAK_SECONDS ?= 3600
soak: build
	@bash scripts/soak.sh $(BUILD_DIR) $(SOAK_SECONDS)

# The C++ sources laid out by .clang-format (git-tracked files only); format-check
# only reports the files that differ from it (CI runs it).
format: bootstrap
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i

format-check: bootstrap
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

bench: build
	@for b in $(BUILD_DIR)/bench/*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# Frame times of one seeded ride at each graphics level, in the window offscreen
# on two CPUs (README "Graphics quality"; CORES, RUNS, FRAMES ... in the script).
bench-graphics: build
	@bash bench/graphics_levels.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) build-asan build-tsan build-clang build-fuzz
