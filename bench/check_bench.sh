#!/usr/bin/env bash
# talvexsum -c against sha256sum -c on the same sum files, in one run: over many small files
# (where the cost of each file's setting up shows) and over one large file (where the digest's
# speed shows); and `talvexsum -a sha256 --sum` against `sha256sum` with the small files named
# on the command line. Prints each as a ratio of wall-clock medians, talvexsum / sha256sum; below 1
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

# Wall-clock nanoseconds of one run of a command that must succeed; a failing run ends the
# script with the command's messages.
timed() {
  local start end status=0
  start=$(date +%s%N)
  "${pin[@]}" "$@" > /dev/null 2> "$work/stderr" || status=$?
  end=$(date +%s%N)
  if ((status != 0)); then
    echo "check_bench.sh: '$*' failed with status $status:" >&2
    cat "$work/stderr" >&2
    exit 1
  fi
  elapsed=$((end - start))
}

# The median seconds of a list of nanoseconds.
median_of() {
  printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 } END { printf "%.4f", t[int((NR + 1) / 2)] / 1e9 }'
}

# Sets `theirs` and `ours` to the median wall-clock seconds of `runs` runs each of the two
# commands (separated by ---), taken in turns, so that a change in the machine's load while
# the benchmark runs falls on both alike.
median_pair() {
  local a=() b=() first=() second=() seen=0 arg
  for arg in "$@"; do
    if [ "$arg" = --- ]; then seen=1; elif ((seen)); then second+=("$arg"); else first+=("$arg"); fi
  done
  for ((i = 0; i < runs; i++)); do
    timed "${first[@]}"
    a+=("$elapsed")
    timed "${second[@]}"
    b+=("$elapsed")
  done
  theirs=$(median_of "${a[@]}")
  ours=$(median_of "${b[@]}")
}

print_ratio() {
  awk -v l="$1" -v t="$2" -v o="$3" -v a="$theirs" -v b="$ours" \
    'BEGIN { printf "%-28s %-14s %8.4f s   %-17s %8.4f s   ratio %.2f\n", l, t, a, o, b, b / a }'
}

report() {
  local label=$1 dir=$2 list=$3
  cd "$dir"
  median_pair sha256sum -c --quiet "$list" --- "$talvexsum" -c --quiet -a sha256 "$list"
  cd "$work"
  print_ratio "$label" "sha256sum -c" "talvexsum -c"
}

# The same small files named on the command line: the path of many FILEs, each opened and
# hashed as a -c list's files are.
report_named() {
  local label=$1 names
  cd "$work/small"
  names=(*)
  median_pair sha256sum -- "${names[@]}" --- "$talvexsum" -a sha256 --sum -- "${names[@]}"
  cd "$work"
  print_ratio "$label" "sha256sum" "talvexsum --sum"
}

echo "talvexsum -c -a sha256 against sha256sum -c, median of $runs runs (ratio below 1: faster)"
[ -n "$cores" ] && echo "both pinned to cores $cores"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
report "$files files of 4 KiB" small "$work/small.sums"
report "one file of $size MiB" . "$work/large.sums"
report_named "$files files of 4 KiB named"
