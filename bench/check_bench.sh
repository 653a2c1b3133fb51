#!/usr/bin/env bash
# talvexsum -c against sha256sum -c on the same sum files, in one run: over many small files
# (where the cost of each file's setting up shows) and over one large file (where the digest's
# speed shows). Prints each as a ratio of wall-clock medians, talvexsum / sha256sum; below 1
# talvexsum is faster.
# Usage: bench/check_bench.sh [--build DIR] [--files N] [--size MiB] [--runs N] [--dir DIR]
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$here/build
files=1000
size=1024
runs=5
parent=${TMPDIR:-/tmp}
while (($#)); do
  case $1 in
    --build) build=$2; shift 2 ;;
    --files) files=$2; shift 2 ;;
    --size) size=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --dir) parent=$2; shift 2 ;;
    *) echo "usage: $0 [--build DIR] [--files N] [--size MiB] [--runs N] [--dir DIR]" >&2; exit 2 ;;
  esac
done

talvexsum=$build/app/talvexsum
[ -x "$talvexsum" ] || { echo "no $talvexsum: build first" >&2; exit 2; }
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

# Median wall-clock seconds of `runs` runs of a command that must succeed.
median() {
  local times=() start end
  for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$@" > /dev/null
    end=$(date +%s%N)
    times+=($((end - start)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "%.4f", t[int((NR + 1) / 2)] / 1e9 }'
}

report() {
  local label=$1 dir=$2 list=$3 theirs ours
  theirs=$(cd "$dir" && median sha256sum -c --quiet "$list")
  ours=$(cd "$dir" && median "$talvexsum" -c --quiet -a sha256 "$list")
  awk -v l="$label" -v a="$theirs" -v b="$ours" \
    'BEGIN { printf "%-28s sha256sum -c %8.4f s   talvexsum -c %8.4f s   ratio %.2f\n", l, a, b, b / a }'
}

echo "talvexsum -c -a sha256 against sha256sum -c, median of $runs runs (ratio below 1: faster)"
report "$files files of 4 KiB" small "$work/small.sums"
report "one file of $size MiB" . "$work/large.sums"
