#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
#
# From a bare Debian 12: installs what the tests need, builds everything and
# runs every test: the test suite, the same under the sanitizers, a short
# fuzzing run of the file readers, and the Debian package under lintian
# (make package-lint; the heavier checks before a release, make package-check
# and make autopkgtest, need a Debian mirror and root: docs/release-checks.md
# says why).
set -eu
cd "$(dirname "$0")"
scripts/install-deps build test fuzz package lint
make test
make sanitize
make fuzz FUZZ_SECONDS="${FUZZ_SECONDS:-20}"
make package-lint
