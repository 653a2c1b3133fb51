#!/usr/bin/env bash
# BLAKE3 of one large file on several cores: `talvexsum --sum -a blake3` against `b3sum` (all
# its threads), both under `taskset -c LIST`, over the same random file in the page cache, in
# turns. Prints each run's pair, the medians of the wall clock, their ratio (ours over b3sum's;
# the goal is at most 1.2) and the median of the runs' own ratios, with the load average before
# and after, since other programs on the machine move both.
#
# usage: bench/blake3_cores.sh [--cores LIST] [--size MiB] [--runs N] [--build DIR]
#        defaults: cores 0-6, 256 MiB, 11 runs, ./build.
set -euo pipefail

cores=0-6
size_mib=256
runs=11
build_dir=./build

usage() {
    sed -n '8,9s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

while (($# > 0)); do
    case "$1" in
    --cores) cores=${2:?}; shift 2 ;;
    --size) size_mib=${2:?}; shift 2 ;;
    --runs) runs=${2:?}; shift 2 ;;
    --build) build_dir=${2:?}; shift 2 ;;
    -h | --help) usage ;;
    *) echo "blake3_cores.sh: unknown argument '$1'" >&2; usage ;;
    esac
done
[[ $size_mib =~ ^[0-9]+$ && $size_mib -gt 0 && $runs =~ ^[0-9]+$ && $runs -gt 0 ]] || usage
[[ $cores =~ ^[0-9,-]+$ ]] || usage

talvexsum=$build_dir/app/talvexsum
if [[ ! -x $talvexsum ]]; then
    echo "blake3_cores.sh: no talvexsum in $build_dir; build it with" \
        "cmake --build $build_dir --target talvexsum" >&2
    exit 1
fi
for tool in b3sum taskset; do
    command -v "$tool" >/dev/null || { echo "blake3_cores.sh: $tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/talvex_blake3.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
file=$work/data.bin
head -c "$((size_mib * 1024 * 1024))" /dev/urandom >"$file"
cat "$file" >/dev/null

# The wall time of one run in seconds, its output kept for the comparison of the values. A
# failing command ends the script: its time would mean nothing.
time_once() {
    local out=$1 start end
    shift
    start=${EPOCHREALTIME/,/.}
    taskset -c "$cores" "$@" "$file" >"$out" 2>"$work/stderr" || {
        echo "blake3_cores.sh: '$*' failed:" >&2
        cat "$work/stderr" >&2
        exit 1
    }
    end=${EPOCHREALTIME/,/.}
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2];
                                        else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "file: $size_mib MiB of random bytes in the page cache; taskset -c $cores; $runs runs in turns"
echo "machine: $(nproc --all) cores online, load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
ours=()
theirs=()
ratios=()
for ((i = 0; i < runs; i++)); do
    a=$(time_once "$work/ours" "$talvexsum" --sum -a blake3)
    b=$(time_once "$work/theirs" b3sum)
    if [[ $(cut -c1-64 "$work/ours") != $(cut -c1-64 "$work/theirs") ]]; then
        echo "blake3_cores.sh: the values differ:" >&2
        cat "$work/ours" "$work/theirs" >&2
        exit 1
    fi
    ours+=("$a")
    theirs+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", a / b }')")
    printf 'run %2d: talvexsum %.4f s, b3sum %.4f s, ratio %s\n' "$((i + 1))" "$a" "$b" "${ratios[-1]}"
done
a=$(printf '%s\n' "${ours[@]}" | median)
b=$(printf '%s\n' "${theirs[@]}" | median)
echo "medians: talvexsum $a s, b3sum $b s ($(b3sum --version))"
awk -v a="$a" -v b="$b" -v r="$(printf '%s\n' "${ratios[@]}" | median)" 'BEGIN {
    ratio = a / b
    printf "ratio of the medians %.2f (goal 1.2: %s), median of the ratios %.2f\n",
        ratio, (ratio <= 1.2 ? "met" : "not met"), r }'
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
