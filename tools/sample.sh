#!/usr/bin/env bash
# Sets up a fresh Debian machine for the engine and runs a sample job: installs the packages
# the build lacks, builds the engine and the host without the tests (in build/), runs
# examples/CYL1.QVT (or the job given) with --pdf and says where its report and PDF are.
#
#   bash tools/sample.sh [JOB.QVT]
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/packages.sh
job=${1:-examples/CYL1.QVT}

# shellcheck disable=SC2046
install_packages $(missing_build_packages)
cmake -S . -B build -DDURNO_BUILD_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
./build/durno --pdf "$job"
