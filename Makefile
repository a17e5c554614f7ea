# make run   - install what is missing, build, start the game
# make test  - install what is missing, build, run every test
# make bench - build and print the benchmark table
.PHONY: deps build run test bench clean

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

clean:
	rm -rf build
