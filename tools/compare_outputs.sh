#!/usr/bin/env bash
# Shows that a change keeps every output byte: builds a git revision (default HEAD) and the
# work tree, runs the sample jobs of examples/ through the command-line host and the whole-run
# tests of tests/jobs with their outputs captured, and compares the two sets file by file:
# reports, named-results files and the working files of the temporary folder. Run dates and
# times are masked; nothing else is.
#
#   tools/compare_outputs.sh [REVISION]        (exit 0: identical; 1: a difference, listed)
#
# Work folder: $COMPARE_DIR (default /tmp/durno-compare). Builds use $COMPARE_JOBS cores.
# With COMPARE_KEEP_BASE=1 an output set of the revision left in the work folder by an earlier
# call is compared again without rebuilding it (the revision argument is then not read).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
rev=${1:-HEAD}
work=${COMPARE_DIR:-/tmp/durno-compare}
jobs=${COMPARE_JOBS:-$(nproc)}
mkdir -p "$work"

build() {  # source-dir build-dir
  cmake -S "$1" -B "$2" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$2" -j"$jobs" --target durno_host prog test_jobs >/dev/null
}

run_outputs() {  # source-dir build-dir out-dir
  local src=$1 bld=$2 out=$3
  rm -rf "$out"
  mkdir -p "$out/examples" "$out/runs"
  for job in "$src"/examples/*.QVT; do
    local name
    name=$(basename "$job" .QVT)
    local d="$out/examples/$name"
    mkdir -p "$d/tmp"
    cp "$job" "$d/"
    # A host that gives each run a private working folder keeps it (--keep-temp) and names it
    # on stdout; its files are moved into the job's tmp folder, where an older host left them.
    local keep=""
    if "$bld/durno" --help 2>/dev/null | grep -q -- --keep-temp; then keep="--keep-temp"; fi
    TMPDIR="$d/tmp" "$bld/durno" --quiet --fresh-results $keep --profile-dir "$d/tmp" "$d/$name.QVT" >"$d/console.txt" 2>&1 || true
    local kept
    kept=$(sed -n 's/^working files: //p' "$d/console.txt")
    if [ -n "$kept" ] && [ -d "$kept" ]; then
      find "$kept" -mindepth 1 -maxdepth 1 -exec mv {} "$d/tmp/" \;
      rmdir "$kept"
      sed -i 's/^working files: .*/working files: <kept>/' "$d/console.txt"
    fi
  done
  DURNO_CAPTURE_DIR="$out/runs" "$bld/tests/test_jobs" >"$out/test_jobs.log" 2>&1 || true
  # Mask run dates (mm/dd/yy), times (hh:mm:ss) and the output folder wherever they stand.
  find "$out" -type f -print0 | OUT="$out" xargs -0 perl -0777 -pi -e \
    's{\Q$ENV{OUT}\E}{<OUT>}g; s{\b\d\d/\d\d/\d\d\b}{MM/DD/YY}g; s{\b\d\d:\d\d:\d\d\b}{HH:MM:SS}g'
}

if [ "${COMPARE_KEEP_BASE:-0}" = 1 ] && [ -d "$work/base-out" ]; then
  echo "comparing with the outputs kept in $work/base-out"
else
  echo "building $rev ..."
  rm -rf "$work/base-src"
  mkdir -p "$work/base-src"
  git -C "$top" archive "$rev" | tar -x -C "$work/base-src"
  build "$work/base-src" "$work/base-build"
  run_outputs "$work/base-src" "$work/base-build" "$work/base-out"
  rm -f "$work/base-out/test_jobs.log"
fi
echo "building the work tree ..."
build "$top" "$work/work-build"
run_outputs "$top" "$work/work-build" "$work/work-out"
rm -f "$work/work-out/test_jobs.log"

count=$(find "$work/base-out" -type f | wc -l)
if diff -rq "$work/base-out" "$work/work-out"; then
  echo "identical: $count files of the sample jobs and whole-run tests"
else
  echo "outputs differ (see diff -r $work/base-out $work/work-out)"
  exit 1
fi
