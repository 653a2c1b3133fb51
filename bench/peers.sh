#!/usr/bin/env bash
# talvexsum against the tools people use for the same types, each pair over the same file in the
# page cache, timed in turns: one type at a time on one core (taskset -c CORE) against b3sum
# --num-threads 1, xxhsum, b2sum, sha224sum and rhash; BLAKE3 on the whole affinity mask against
# b3sum with all its threads; and every type but MD2 against the slowest of them, Streebog-256,
# alone (goal: at most 1.15). Each time is the median of N runs' wall clock; the ratio is ours
# over theirs (goal on one core: at most 1.1). A pair whose tool is missing is skipped.
#
# usage: bench/peers.sh [--size MiB] [--build DIR] [--runs N] [--core N]
#        defaults: 1024 MiB, ./build, 7 runs, the last core of the affinity mask.
set -euo pipefail

size_mib=1024
build_dir=./build
runs=7
core=

usage() {
    sed -n '8,9s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

while (($# > 0)); do
    case "$1" in
    --size) size_mib=${2:?}; shift 2 ;;
    --build) build_dir=${2:?}; shift 2 ;;
    --runs) runs=${2:?}; shift 2 ;;
    --core) core=${2:?}; shift 2 ;;
    -h | --help) usage ;;
    *) echo "peers.sh: unknown argument '$1'" >&2; usage ;;
    esac
done
[[ $size_mib =~ ^[0-9]+$ && $size_mib -gt 0 && $runs =~ ^[0-9]+$ && $runs -gt 0 ]] || usage
if [[ -z $core ]]; then
    core=$(taskset -cp $$ | sed 's/.*: //' | tr ',' '\n' | tail -n 1 | sed 's/.*-//')
fi
[[ $core =~ ^[0-9]+$ ]] || usage

talvexsum=$build_dir/app/talvexsum
if [[ ! -x $talvexsum ]]; then
    echo "peers.sh: no talvexsum in $build_dir; build it with" \
        "cmake --build $build_dir --target talvexsum" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/talvex_peers.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
file=$work/data.bin

now() {
    if [[ -n ${EPOCHREALTIME:-} ]]; then
        echo "${EPOCHREALTIME/,/.}"
    else
        date +%s.%N
    fi
}
# Sets elapsed to the wall time of one run in seconds, output discarded. A failing command ends
# the script: its time would mean nothing.
time_once() {
    local start end
    start=$(now)
    "$@" >/dev/null 2>"$work/stderr" || {
        echo "peers.sh: '$*' failed:" >&2
        cat "$work/stderr" >&2
        exit 1
    }
    end=$(now)
    elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }')
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2];
                                        else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One line: the type, both medians and their ratio, for `ours` and `theirs` (two strings of
# words, split as the shell splits them; the file comes last), run in turns, pinned when asked.
compare() {
    local label=$1 pin=$2 ours=$3 theirs=$4 goal=$5
    local tool=${theirs%% *} a_times=() b_times=() i a b ratio verdict
    if ! command -v "$tool" >/dev/null; then
        printf '%-14s skipped: %s is not installed\n' "$label" "$tool"
        return
    fi
    local prefix=()
    [[ $pin == pinned ]] && prefix=(taskset -c "$core")
    for ((i = 0; i < runs; i++)); do
        # shellcheck disable=SC2086 # the command strings are split on purpose
        time_once "${prefix[@]}" $ours "$file"
        a_times+=("$elapsed")
        # shellcheck disable=SC2086
        time_once "${prefix[@]}" $theirs "$file"
        b_times+=("$elapsed")
    done
    a=$(printf '%s\n' "${a_times[@]}" | median)
    b=$(printf '%s\n' "${b_times[@]}" | median)
    ratio=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')
    verdict=$(awk -v r="$ratio" -v g="$goal" 'BEGIN { print (g == "-" ? "" : (r <= g ? "ok" : "ABOVE")) }')
    printf '%-14s %8.3f s %8.3f s %6s  %-5s %s\n' "$label" "$a" "$b" "$ratio" "$verdict" \
        "${theirs/#"$talvexsum"/talvexsum}"
}

head -c "$((size_mib * 1024 * 1024))" /dev/urandom >"$file"
cat "$file" >/dev/null
echo "file: $size_mib MiB of random bytes in the page cache, median of $runs runs, wall clock"
echo "one core: taskset -c $core; machine: $(nproc) cores usable, load average" \
    "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-14s %10s %10s %6s  %-5s %s\n' "type" "talvexsum" "peer" "ratio" "" "peer command"

t="$talvexsum --sum -a"
compare "BLAKE3" pinned "$t blake3" "b3sum --num-threads 1" 1.1
compare "XXH64" pinned "$t xxh64" "xxhsum -H1" 1.1
compare "XXH3-64" pinned "$t xxh3" "xxhsum -H3" 1.1
compare "XXH3-128" pinned "$t xxh128" "xxhsum -H2" 1.1
compare "BLAKE2b-512" pinned "$t blake2b" "b2sum" 1.1
compare "SHA-224" pinned "$t sha224" "sha224sum" 1.1
compare "SHA3-256" pinned "$t sha3-256" "rhash --sha3-256" 1.1
compare "SHA3-512" pinned "$t sha3-512" "rhash --sha3-512" 1.1
compare "BLAKE2s-256" pinned "$t blake2s" "rhash --blake2s" 1.1
compare "CRC-32C" pinned "$t crc32c" "rhash --crc32c" 1.1
compare "Streebog-256" pinned "$t streebog256" "rhash --gost12-256" 1.1
compare "Streebog-512" pinned "$t streebog512" "rhash --gost12-512" 1.1
echo "every core of the mask:"
compare "BLAKE3" unpinned "$t blake3" "b3sum" -
# Every type but MD2 (which would hide the rest), against the slowest of them alone: the run
# should cost about what that one costs.
all_but_md2=md4,md5,sha1,sha256,sha384,sha512,ghash-32-3,ghash-32-5,fcs-16,fcs-32,rmd128,rmd160
all_but_md2+=,rmd256,rmd320,whirlpool,haval,panama,tiger,gost,sizehash,adler32,ed2k,ed2k-link
all_but_md2+=,ed2k-html,crc16,crc16-ccitt,crc32,sha224,sha512-256,sha3-224,sha3-256,sha3-384
all_but_md2+=,sha3-512,blake2b,blake2s,blake3,xxh64,xxh3,xxh128,crc32c,streebog256,streebog512
compare "all but MD2" unpinned "$talvexsum -a $all_but_md2" "$talvexsum -a streebog256" 1.15
