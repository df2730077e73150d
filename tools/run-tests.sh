#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the project and runs every test under a virtual X server.
# Extra arguments go to ctest, e.g.: tools/run-tests.sh -R qml.tst_smoke
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
cd "${BUILD_DIR:-build}"
exec xvfb-run -a -s "-screen 0 1920x1080x24" \
  ctest --output-on-failure --timeout 600 -j"${JOBS:-4}" "$@"
