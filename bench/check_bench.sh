#!/usr/bin/env bash
# talvexsum -c against sha256sum -c on the same sum files, in one run: over many small files
# (where the cost of each file's setting up shows) and over one large file (where the digest's
# speed shows). Prints each as a ratio of wall-clock medians, talvexsum / sha256sum; below 1
# talvexsum is faster. With --cores LIST both tools run under `taskset -c LIST`, so the figures
# show what the small-file batch does with the cores the affinity mask allows. A measured
# command that fails ends the script with its message and a non-zero status: its time would
# mean nothing.
# Usage: bench/check_bench.sh [--build DIR] [--files N] [--size MiB] [--runs N] [--dir DIR]
#                             [--cores LIST]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$here/build
files=1000
size=1024
runs=5
parent=${TMPDIR:-/tmp}
cores=
while (($#)); do
  case $1 in
    --build) build=$2; shift 2 ;;
    --files) files=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --dir) parent=$2; shift 2 ;;
    --cores) cores=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--files N] [--size MiB] [--runs N] [--dir DIR] [--cores LIST]" >&2; exit 2 ;;
  esac
done

# The measurements run in a folder of their own: a relative build folder is taken from here.
build=$(cd "$build" 2>/dev/null && pwd) || { echo "no build folder $build" >&2; exit 2; }
talvexsum=$build/app/talvexsum
[ -x "$talvexsum" ] || { echo "no $talvexsum: build first" >&2; exit 2; }
pin=()
if [ -n "$cores" ]; then
  command -v taskset > /dev/null || { echo "taskset is not installed" >&2; exit 2; }
  pin=(taskset -c "$cores")
fi
command -v sha256sum > /dev/null || { echo "sha256sum is not installed" >&2; exit 2; }

work=$(mktemp -d "$parent/check-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

# Small files of 4 KiB each, and the large one, all of random bytes.
mkdir small
head -c $((files * 4096)) /dev/urandom | (cd small && split -b 4096 -a 5 - f)
head -c $((size * 1024 * 1024)) /dev/urandom > large.bin
(cd small && sha256sum -- * > ../small.sums)
sha256sum large.bin > large.sums
cat small/* large.bin > /dev/null # both tools then read from the page cache

# Sets `seconds` to the median wall-clock seconds of `runs` runs of a command that must
# succeed; a failing run ends the script with the command's messages.
median() {
  local times=() start end status
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    status=0
    "${pin[@]}" "$@" > /dev/null 2> "$work/stderr" || status=$?
    end=$(date +%s%N)
    if ((status != 0)); then
      echo "check_bench.sh: '$*' failed with status $status:" >&2
      cat "$work/stderr" >&2
      exit 1
    fi
    times+=($((end - start)))
  done
  seconds=$(printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.4f", t[int((NR + 1) / 2)] / 1e9 }')
}

report() {
  local label=$1 dir=$2 list=$3 theirs ours
  cd "$dir"
  median sha256sum -c --quiet "$list"
  theirs=$seconds
  median "$talvexsum" -c --quiet -a sha256 "$list"
  ours=$seconds
  cd "$work"
  awk -v l="$label" -v a="$theirs" -v b="$ours" \
    'BEGIN { printf "%-28s sha256sum -c %8.4f s   talvexsum -c %8.4f s   ratio %.2f\n", l, a, b, b / a }'
}

echo "talvexsum -c -a sha256 against sha256sum -c, median of $runs runs (ratio below 1: faster)"
[ -n "$cores" ] && echo "both pinned to cores $cores"
report "$files files of 4 KiB" small "$work/small.sums"
report "one file of $size MiB" . "$work/large.sums"
