#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
#
# From a bare Debian 12: installs what the game needs, builds it and starts it.
set -eu
cd "$(dirname "$0")"
scripts/install-deps build
exec make run
