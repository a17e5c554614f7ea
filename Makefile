# make run   - install what is missing, build, start the game
# make test  - install what is missing, build, run every test
.PHONY: deps build run test clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	build/default/bin/spindrel

test: build
	ctest --preset default

clean:
	rm -rf build
