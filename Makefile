# make run   - install what is missing, build, start the game
# make test  - install what is missing, build, run every test
# make bench - build and print the benchmark table
# make sanitize - build with AddressSanitizer and UBSan, run every test
# make fuzz  - build the libFuzzer targets and fuzz each for FUZZ_SECONDS
FUZZ_SECONDS ?= 20
.PHONY: deps build run test bench sanitize fuzz clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	build/default/bin/spindrel

test: build
	ctest --preset default

bench: build
	build/default/bench/spindrel_bench

sanitize: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	for target in readerpath fileversion; do \
	    mkdir -p build/fuzz/work/$$target && \
	    build/fuzz/tests/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        build/fuzz/work/$$target build/fuzz/corpus/$$target || exit 1; \
	done

clean:
	rm -rf build
