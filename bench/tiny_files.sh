#!/usr/bin/env bash
# talvexsum -c over many tiny files against sha256sum -c on the same list, in one run: on a set
# of several cores and on one core (both tools under the same `taskset -c`), with --quiet and
# with a verdict line per file; the peak memory of the check; and the system calls it makes per
# file, counted with strace -f -c. Each time is the median of N runs, the two tools taking
# turns so that a change of load falls on both; the ratio is talvexsum / sha256sum (below 1:
# talvexsum is faster). Goals: at most 0.6 on the several cores, 1.0 on one, 16 MiB of memory,
# two calls of the stat family per file (the look at the path before the open, which keeps
# devices from being opened, and the fstat of the descriptor). A measured command that fails
# ends the script with its message and status 1.
# Usage: bench/tiny_files.sh [--build DIR] [--files N] [--bytes B] [--runs N] [--dir DIR]
#                            [--many LIST] [--one CORE]
#        defaults: ./build, 100000 files of 100 bytes, 7 runs, $TMPDIR, the last seven cores
#        of the machine and the one before its last
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$here/build
files=100000
bytes=100
runs=7
parent=${TMPDIR:-/tmp}
online=$(nproc --all)
many=$((online > 7 ? online - 7 : 0))-$((online - 1))
one=$((online > 1 ? online - 2 : 0))
usage() {
  sed -n '11,14s/^# \{0,1\}//p' "$0" >&2
  exit 2
}
while (($#)); do
  case $1 in
    --build) build=${2:?}; shift 2 ;;
    --files) files=${2:?}; shift 2 ;;
    --bytes) bytes=${2:?}; shift 2 ;;
    --runs) runs=${2:?}; shift 2 ;;
    --dir) parent=${2:?}; shift 2 ;;
    --many) many=${2:?}; shift 2 ;;
    --one) one=${2:?}; shift 2 ;;
    *) usage ;;
  esac
done
[[ $files =~ ^[0-9]+$ && $files -gt 0 && $bytes =~ ^[0-9]+$ && $runs =~ ^[0-9]+$ && $runs -gt 0 ]] ||
  usage

build=$(cd "$build" 2>/dev/null && pwd) || { echo "no build folder $build" >&2; exit 2; }
talvexsum=$build/app/talvexsum
[ -x "$talvexsum" ] || { echo "no $talvexsum: build first" >&2; exit 2; }
for tool in taskset sha256sum split; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d "$parent/tiny-files-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

mkdir small
head -c $((files * bytes)) /dev/urandom | (cd small && split -b "$bytes" -a 6 - f)
(cd small && find . -type f -name 'f*' | sort | sed 's|^\./||' | xargs sha256sum -- > ../list.sums)
cd small
# Both tools read from the page cache, and the new files' metadata is on the disk before the
# first run, so that no write-back of it falls into the measurements.
cat ./* > /dev/null
sync -f .

fail() {
  echo "tiny_files.sh: '$*' failed:" >&2
  cat "$work/stderr" >&2
  exit 1
}

# Wall-clock nanoseconds of one run; standard output goes to /dev/null.
timed() {
  local start end
  start=$(date +%s%N)
  "$@" > /dev/null 2> "$work/stderr" || fail "$@"
  end=$(date +%s%N)
  elapsed=$((end - start))
}

median_of() {
  printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 } END { printf "%.4f", t[int((NR + 1) / 2)] / 1e9 }'
}

# One line: the medians of both tools' runs, taken in turns on the given cores, and the ratio.
compare() {
  local label=$1 cores=$2 goal=$3
  shift 3
  local a=() b=() i
  for ((i = 0; i < runs; i++)); do
    timed taskset -c "$cores" sha256sum -c "$@" ../list.sums
    a+=("$elapsed")
    timed taskset -c "$cores" "$talvexsum" -c -a sha256 "$@" ../list.sums
    b+=("$elapsed")
  done
  awk -v l="$label" -v c="$cores" -v g="$goal" -v a="$(median_of "${a[@]}")" \
    -v b="$(median_of "${b[@]}")" 'BEGIN {
      r = b / a
      printf "%-34s cores %-6s sha256sum %7.4f s  talvexsum %7.4f s  ratio %.2f (goal %s) %s\n",
        l, c, a, b, r, g, (g == "-" ? "" : (r <= g ? "ok" : "ABOVE"))
    }'
}

echo "machine: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $online cores"
echo "$files files of $bytes bytes, median of $runs runs in turns; talvexsum: $talvexsum"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
compare "-c --quiet" "$many" 0.6 --quiet
compare "-c --quiet" "$one" 1.0 --quiet
compare "-c, a line per file" "$many" -
compare "-c, a line per file" "$one" -

if [ -x /usr/bin/time ]; then
  for tool in sha256sum "$talvexsum"; do
    /usr/bin/time -f "%M" -o "$work/time" taskset -c "$many" "$tool" -c --quiet ../list.sums \
      > /dev/null 2> "$work/stderr" || fail "$tool" -c
    echo "peak memory of ${tool##*/} -c: $(awk '{ printf "%.1f MiB", $1 / 1024 }' "$work/time")"
  done
else
  echo "peak memory: skipped (/usr/bin/time is not installed)"
fi

if command -v strace > /dev/null; then
  strace -f -c -o "$work/calls" "$talvexsum" -c --quiet -a sha256 ../list.sums \
    > /dev/null 2> "$work/stderr" || fail strace "$talvexsum" -c
  awk -v n="$files" '
    $NF ~ /^(stat|lstat|fstat|newfstatat|statx|fstatat64)$/ { stats += $4 }
    $NF ~ /^(open|openat)$/ { opens += $4 }
    $NF ~ /^(read|pread64)$/ { reads += $4 }
    $NF == "total" { total = $4 }
    END {
      printf "system calls per file: %.2f of the stat family (goal 2) %s, %.2f opens, %.2f reads, %.2f in all\n",
        stats / n, (stats / n <= 2.01 ? "ok" : "ABOVE"), opens / n, reads / n, total / n
    }' "$work/calls"
else
  echo "system calls: skipped (strace is not installed)"
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
