# SPDX-License-Identifier: GPL-3.0-or-later
#
# make run      - install what the game needs, build it, start it
# make test     - install what the tests need, build everything, run every test
# make bench    - build and print the benchmark tables (an X server of its own
#                 when DISPLAY is not set, then weston and mutter started
#                 headless); BASE=<commit> adds paired ratios against that
#                 commit's build
# make sanitize - build with AddressSanitizer and UBSan, run every test
# make fuzz     - build the libFuzzer targets and fuzz each for FUZZ_SECONDS
# make mutants  - break the play's code in small ways, one at a time, and see
#                 which test catches each (scripts/mutants; the table in
#                 build/mutants/mutants.md); MUTANTS= names other sources
# make package  - build the Debian package in build/package with dpkg-buildpackage
# make package-lint - the binary and source packages, checked with lintian at
#                 its pedantic level (what CI runs)
# make package-check - the same, then the archive's checks before a release:
#                 reprotest, and piuparts' install, upgrade and purge (root)
# make autopkgtest - the packages of package-lint, tested with autopkgtest in a
#                 clean Debian 12 testbed (root)
# make install  - build the game and install it under PREFIX (default /usr/local)
FUZZ_SECONDS ?= 20
PREFIX ?= /usr/local
ARCH := $(shell dpkg --print-architecture)
.PHONY: run game test bench sanitize fuzz mutants package package-lint package-check autopkgtest install clean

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

mutants:
	@scripts/install-deps build test
	scripts/mutants $(MUTANTS)

package:
	@scripts/install-deps build package
	scripts/build-package

# lintian on the binary and the source package, every tag it knows down to
# the pedantic and experimental ones; debian/*lintian-overrides and
# debian/source/lintian-overrides say why each tag they hold does not apply.
package-lint:
	@scripts/install-deps build package lint
	scripts/build-package source
	lintian --pedantic --display-info --display-experimental --fail-on error,warning,info,pedantic,experimental \
	    build/package/spindrel_*_source.changes build/package/spindrel_*_$(ARCH).changes
	@# The translations come along: the help in every language, the menu entry's words.
	dpkg-deb -c build/package/spindrel_*_$(ARCH).deb | grep 'lib/games/spindrel/HelpSpindrel_de.pdf$$' >/dev/null
	dpkg-deb --fsys-tarfile build/package/spindrel_*_$(ARCH).deb | tar -xOf - ./usr/share/applications/io.github.spindrel.spindrel.desktop \
	    | grep '^GenericName\[de\]=' >/dev/null

# Before a release: the source package built again under reprotest's
# variations, and piuparts in a clean Debian 12 chroot (install, remove,
# purge; upgrade from the previous release's package, built from its commit).
package-check: package-lint
	@scripts/install-deps autopkgtest release
	scripts/reprotest-package
	scripts/piuparts-package

# The installed package's tests (debian/tests) in a clean Debian 12 testbed:
# only the package and what its tests declare are installed there.
autopkgtest: package-lint
	@scripts/install-deps autopkgtest
	scripts/autopkgtest-clean

install: game
	cmake --install build/game --prefix "$(PREFIX)"

clean:
	rm -rf build
