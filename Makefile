# SPDX-License-Identifier: GPL-3.0-or-later
#
# make run      - install what the game needs, build it, start it
# make test     - install what the tests need, build everything, run every test
# make bench    - build and print the benchmark tables (an X server of its own
#                 when DISPLAY is not set); BASE=<commit> adds paired ratios
#                 against that commit's build
# make sanitize - build with AddressSanitizer and UBSan, run every test
# make fuzz     - build the libFuzzer targets and fuzz each for FUZZ_SECONDS
# make package  - build the Debian package in build/package
# make package-check - the same, then check it with lintian
# make install  - build the game and install it under PREFIX (default /usr/local)
FUZZ_SECONDS ?= 20
PREFIX ?= /usr/local
.PHONY: run game test bench sanitize fuzz package package-check install clean

game:
	@scripts/install-deps build
	cmake --preset game
	cmake --build --preset game

run: game
	build/game/bin/spindrel

test:
	@scripts/install-deps build test
	cmake --preset default
	cmake --build --preset default
	ctest --preset default

bench:
	@scripts/install-deps build test bench
	cmake --preset default
	cmake --build --preset default
	build/default/bench/spindrel_bench $(if $(BASE),--base "$$(scripts/build-base $(BASE))" --base-name $(BASE))

sanitize:
	@scripts/install-deps build test
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

fuzz:
	@scripts/install-deps build fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz
	for target in readerpath fileversion; do \
	    mkdir -p build/fuzz/work/$$target && \
	    build/fuzz/tests/fuzz/fuzz_$$target -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	        build/fuzz/work/$$target build/fuzz/corpus/$$target || exit 1; \
	done

package:
	@scripts/install-deps build package
	cmake --preset package
	cmake --build --preset package
	cd build/package && cpack

package-check: package
	lintian --fail-on error --suppress-tags-from-file scripts/lintian-overrides build/package/spindrel_*.deb
	@# The translations come along: the help in every language, the menu entry's words.
	dpkg-deb -c build/package/spindrel_*.deb | grep -q 'lib/games/spindrel/HelpSpindrel_de.pdf$$'
	dpkg-deb --fsys-tarfile build/package/spindrel_*.deb | tar -xOf - ./usr/share/applications/spindrel.desktop \
	    | grep -q '^GenericName\[de\]='


install: game
	cmake --install build/game --prefix "$(PREFIX)"

clean:
	rm -rf build
