#!/usr/bin/env bash
# Wall-clock ratios of the command-line program against references timed in the same run: MD2
# alone (the slowest type, which all the others should hide behind), rhash over the same set of
# types, the run without its comparison file, sha256sum against --expect with a 64-digit value,
# and sha256sum's start-up against ours on a tiny file. Each time is the median of N runs over a file
# already in the page cache; the two sides of a ratio take turns so drift hits both alike.
#
# usage: bench/speed.sh [--size MiB] [--build DIR] [--runs N] [--no-memory]
#        defaults: 256 MiB, ./build, 5 runs; the memory check hashes a separate 1 GiB file.
# shellcheck disable=SC2034 # the command arrays reach ratio_of by name
set -euo pipefail

size_mib=256
build_dir=./build
runs=5
check_memory=1

usage() {
    sed -n '7,8s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

while (($# > 0)); do
    case "$1" in
    --size) size_mib=${2:?}; shift 2 ;;
    --build) build_dir=${2:?}; shift 2 ;;
    --runs) runs=${2:?}; shift 2 ;;
    --no-memory) check_memory=0; shift ;;
    -h | --help) usage ;;
    *) echo "speed.sh: unknown argument '$1'" >&2; usage ;;
    esac
done
[[ $size_mib =~ ^[0-9]+$ && $size_mib -gt 0 && $runs =~ ^[0-9]+$ && $runs -gt 0 ]] || usage

talvexsum=$build_dir/app/talvexsum
if [[ ! -x $talvexsum ]]; then
    talvexsum=$(find "$build_dir" -name talvexsum -type f -perm -u+x 2>/dev/null | head -n 1 || true)
fi
if [[ -z $talvexsum || ! -x $talvexsum ]]; then
    echo "speed.sh: no talvexsum in $build_dir; build it with" \
        "cmake --build $build_dir --target talvexsum" >&2
    exit 1
fi

# Installs a Debian package when we may, so a fresh machine can run the whole script.
try_install() {
    [[ $(id -u) -eq 0 ]] && command -v apt-get >/dev/null || return 1
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$1" >/dev/null 2>&1 ||
        { apt-get update -qq >/dev/null 2>&1 &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$1" >/dev/null 2>&1; }
}

have_rhash=1
command -v rhash >/dev/null || try_install rhash || have_rhash=0
[[ -x /usr/bin/time ]] || try_install time || true

work=$(mktemp -d "${TMPDIR:-/tmp}/talvex_speed.XXXXXX")
trap 'rm -rf "$work"' EXIT
trap 'exit 130' INT TERM
file=$work/data.bin
copy=$work/copy.bin

# Sets elapsed to the wall time of one run in seconds, output discarded. EPOCHREALTIME (bash 5)
# costs no process; date is the fallback. A failing command ends the script: its time would
# mean nothing.
now() {
    if [[ -n ${EPOCHREALTIME:-} ]]; then
        echo "${EPOCHREALTIME/,/.}"
    else
        date +%s.%N
    fi
}
fail_run() {
    echo "speed.sh: '$*' failed:" >&2
    cat "$work/stderr" >&2
    exit 1
}
time_once() {
    local start end
    start=$(now)
    "$@" >/dev/null 2>"$work/stderr" || fail_run "$@"
    end=$(now)
    elapsed=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }')
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2];
                                        else printf "%.4f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Sets ratio_value to the ratio and ratio_times to "[A s / B s]" for the medians of two commands given as the names
# of two arrays, run in turns.
ratio_of() {
    local -n numerator=$1 denominator=$2
    local a_times=() b_times=() i a b
    for ((i = 0; i < runs; i++)); do
        time_once "${numerator[@]}"
        a_times+=("$elapsed")
        time_once "${denominator[@]}"
        b_times+=("$elapsed")
    done
    a=$(printf '%s\n' "${a_times[@]}" | median)
    b=$(printf '%s\n' "${b_times[@]}" | median)
    ratio_value=$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", a / b }')
    ratio_times="[$a s / $b s]"
}

# "ok" or "ABOVE" for a ratio against its limit.
verdict() {
    awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "ok" : "ABOVE") }'
}

# Sets peak to the peak resident memory of one run in MiB. /usr/bin/time takes it from the
# kernel's rusage; without it, VmHWM in /proc is sampled until the process ends (the last sample
# can be a little low).
peak_mib() {
    if [[ -x /usr/bin/time ]]; then
        /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || fail_run "$@"
        peak=$(awk '{ printf "%.1f\n", $2 / 1024 }' "$work/time")
        return
    fi
    "$@" >/dev/null 2>"$work/stderr" &
    local pid=$! hwm=0 line
    while kill -0 "$pid" 2>/dev/null; do
        line=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
        [[ -n $line ]] && hwm=$line
        sleep 0.05
    done
    wait "$pid" || fail_run "$@"
    peak=$(awk -v k="$hwm" 'BEGIN { printf "%.1f\n", k / 1024 }')
}

# Real random bytes: a sparse or constant file would hide the cost of reading it.
make_file() {
    head -c "$(($2 * 1024 * 1024))" /dev/urandom >"$1"
}

cores=$(nproc)
echo "cores: $cores"
echo "file: $size_mib MiB, median of $runs runs, talvexsum: $talvexsum"
make_file "$file" "$size_mib"
cp "$file" "$copy"
cat "$file" "$copy" >/dev/null

# Every type except MD2, by the names the catalogue gives them.
without_md2="MD4,MD5,SHA-1,SHA-256,SHA-384,SHA-512,GHash-32-3,GHash-32-5,FCS-16,FCS-32"
without_md2+=",RIPEMD-128,RIPEMD-160,RIPEMD-256,RIPEMD-320,Whirlpool,HAVAL,Panama,Tiger,GOST"
without_md2+=",SizeHash-32,Adler32,Ed2k Hash,Ed2k Link,Ed2k HTML Link,CRC-16,CRC-16-CCITT,CRC-32"
without_md2+=",SHA-224,SHA-512/256,SHA3-224,SHA3-256,SHA3-384,SHA3-512,BLAKE2b-512,BLAKE2s-256"
without_md2+=",BLAKE3,XXH64,XXH3-64,XXH3-128,CRC-32C,Streebog-256,Streebog-512"

all_types=("$talvexsum" "$file")
md2_alone=("$talvexsum" -a md2 "$file")
ratio_of all_types md2_alone
echo "1. every type / md2 alone: $ratio_value (target <= 1.15 on >= 4 cores)" \
    "$( ((cores >= 4)) && verdict "$ratio_value" 1.15) $ratio_times"

if ((have_rhash)); then
    # The types rhash computes as well, in one run each.
    rhash_types="md4,md5,sha-1,sha-256,sha-512,ripemd-160,whirlpool,tiger,gost,ed2k hash,crc-32"
    rhash_set=("$talvexsum" -a "$rhash_types" "$file")
    rhash_ref=(rhash --md4 --md5 --sha1 --sha256 --sha512 --ripemd160 --whirlpool --tiger
        --gost94 --ed2k --crc32 "$file")
    if ((cores >= 4)); then limit=0.5; else limit=0.85; fi
    ratio_of rhash_set rhash_ref
    echo "2. rhash's set / rhash: $ratio_value (target <= $limit on $cores cores)" \
        "$(verdict "$ratio_value" "$limit") $ratio_times"

    gost_alone=("$talvexsum" -a gost "$file")
    rhash_gost=(rhash --gost94 "$file")
    ratio_of gost_alone rhash_gost
    echo "3. gost / rhash --gost94: $ratio_value (target <= 0.75)" \
        "$(verdict "$ratio_value" 0.75) $ratio_times"
else
    echo "2. skipped: rhash is not installed (apt-get install rhash)"
    echo "3. skipped: rhash is not installed (apt-get install rhash)"
fi

with_compare=("$talvexsum" -a "$without_md2" --compare "$copy" "$file")
without_compare=("$talvexsum" -a "$without_md2" "$file")
ratio_of with_compare without_compare
echo "4. all but md2, --compare / without: $ratio_value (target <= 1.3 on >= 4 cores)" \
    "$( ((cores >= 4)) && verdict "$ratio_value" 1.3) $ratio_times"

# A 64-digit published value and no -a: the SHA-256 goes first and, on a match, is all that
# is computed.
sha256_of_file=$(sha256sum "$file" | cut -d' ' -f1)
expect_run=("$talvexsum" --expect "$sha256_of_file" "$file")
sha256sum_run=(sha256sum "$file")
ratio_of expect_run sha256sum_run
echo "5. --expect (64 digits, no -a) / sha256sum: $ratio_value (target <= 0.5)" \
    "$(verdict "$ratio_value" 0.5) $ratio_times"

# Start-up: scripts call it once per file. Each sample is 100 runs over a 1000-byte file.
tiny=$work/tiny.bin
head -c 1000 /dev/urandom >"$tiny"
hundred() {
    local i
    for ((i = 0; i < 100; i++)); do
        "$@" >/dev/null 2>"$work/stderr" || fail_run "$@"
    done
}
tiny_ours=(hundred "$talvexsum" -a sha256 "$tiny")
tiny_theirs=(hundred sha256sum "$tiny")
ratio_of tiny_ours tiny_theirs
echo "6. start-up, -a sha256 of 1000 bytes / sha256sum: $ratio_value (target <= 2)" \
    "$(verdict "$ratio_value" 2) $ratio_times"

if ((check_memory)); then
    big=$file
    if ((size_mib != 1024)); then
        # The copy is no longer needed; make room for the 1 GiB file before writing it.
        rm -f "$copy" "$file"
        big=$work/big.bin
        make_file "$big" 1024
    fi
    cat "$big" >/dev/null
    peak_mib "$talvexsum" "$big"
    echo "7. peak memory, every type on 1 GiB: $peak MiB (target <= 64) $(verdict "$peak" 64)"
else
    echo "7. skipped (--no-memory)"
fi
