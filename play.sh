#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
#
# From a bare Debian 12: installs what the game needs, builds it and starts it.
# The game needs a display (an X or Wayland session); this waits until its
# window is closed.
set -eu
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "spindrel: no display here (DISPLAY and WAYLAND_DISPLAY are not set): the game is" >&2
    echo "built, but starts only from a desktop session: there, run sh play.sh again." >&2
fi
scripts/install-deps build
exec make run
