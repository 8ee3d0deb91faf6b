#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a window test on a virtual X display of its own, as the program runs on X11.
# Usage: on_display.sh TEST [ARGUMENT...]
set -euo pipefail
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null ||
        { echo "on_display: skipped: $tool is missing (scripts/setup test installs it)"; exit 77; }
done
# shellcheck source-path=SCRIPTDIR source=../../../scripts/virtual_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/virtual_display.sh"
export QT_QPA_PLATFORM=xcb
"$@"
