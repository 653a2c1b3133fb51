#!/usr/bin/env bash
# What a run of talvexsum costs besides its digests, each against a reference timed in the same
# run: --expect with a wrong value against the right one (64 and 32 digits, no -a), the 28
# types of the first release (MD2 to CRC-32) and all 43 of a 1000-byte file against sha256sum
# of it, four types of a 1 MiB file against MD5 alone,
# and Whirlpool against rhash's on one core. Every sample is a batch of runs over a file in the
# page cache (100 of the 1000-byte file, 20 of the 1 MiB one, one of the large file); the two
# sides take turns, and each figure is the median of N samples. Goals: at most 1.3 for the
# first four. A measured command that fails ends the script with its message and status 1.
# Usage: bench/fixed_costs.sh [--build DIR] [--size MiB] [--runs N] [--dir DIR] [--cores LIST]
#                             [--one CORE]
#        defaults: ./build, 256 MiB, 7 samples, $TMPDIR, the last seven cores of the machine,
#        and the one before its last
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$here/build
size=256
runs=7
parent=${TMPDIR:-/tmp}
online=$(nproc --all)
cores=$((online > 7 ? online - 7 : 0))-$((online - 1))
one=$((online > 1 ? online - 2 : 0))
usage() {
  sed -n '10,13s/^# \{0,1\}//p' "$0" >&2
  exit 2
}
while (($#)); do
  case $1 in
    --build) build=${2:?}; shift 2 ;;
    --size) size=${2:?}; shift 2 ;;
    --runs) runs=${2:?}; shift 2 ;;
    --dir) parent=${2:?}; shift 2 ;;
    --cores) cores=${2:?}; shift 2 ;;
    --one) one=${2:?}; shift 2 ;;
    *) usage ;;
  esac
done
[[ $size =~ ^[0-9]+$ && $size -gt 0 && $runs =~ ^[0-9]+$ && $runs -gt 0 ]] || usage

build=$(cd "$build" 2>/dev/null && pwd) || { echo "no build folder $build" >&2; exit 2; }
talvexsum=$build/app/talvexsum
[ -x "$talvexsum" ] || { echo "no $talvexsum: build first" >&2; exit 2; }
for tool in taskset sha256sum md5sum; do
  command -v "$tool" > /dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

work=$(mktemp -d "$parent/fixed-costs-XXXXXX")
trap 'rm -rf "$work"' EXIT
head -c 1000 /dev/urandom > "$work/tiny.bin"
head -c $((1 << 20)) /dev/urandom > "$work/mib.bin"
head -c $((size << 20)) /dev/urandom > "$work/large.bin"
cat "$work"/*.bin > /dev/null

export ERRORS=$work/stderr
fail() {
  echo "fixed_costs.sh: '$*' failed:" >&2
  cat "$ERRORS" >&2
  exit 1
}

# Wall-clock nanoseconds (`elapsed`) and processor nanoseconds (`cpu`: user and system, as the
# kernel counted them for the runs) of `count` runs of a command. On a loaded machine the wall
# time of a short run is mostly waiting for a core; its processor time says what the run
# itself costs. --expect with a wrong value ends with status 1, which is its answer and no
# failure; anything above that is one.
batch() {
  local count=$1 start end times
  shift
  start=$(date +%s%N)
  # The loop itself is pinned, so that no run counts the start of taskset.
  times=$(taskset -c "$pin" bash -c 'count=$1; shift
    for ((i = 0; i < count; i++)); do
      "$@" > /dev/null 2> "$ERRORS" || (($? <= 1)) || exit 3
    done
    times' batch "$count" "$@") || fail "$@"
  end=$(date +%s%N)
  elapsed=$((end - start))
  # The second line of `times`: the user and system time of the runs, as 0m0.123s 0m0.045s.
  cpu=$(printf '%s\n' "$times" | awk 'NR == 2 {
      split($1, u, /[ms]/); split($2, s, /[ms]/)
      printf "%.0f", ((u[1] + s[1]) * 60 + u[2] + s[2]) * 1e9 }')
}

median_of() {
  printf '%s\n' "$@" | sort -n | awk '{ t[NR] = $1 } END { printf "%.6f", t[int((NR + 1) / 2)] / 1e9 }'
}

# compare LABEL GOAL COUNT OURS... --- REFERENCE...: one line with both medians of the wall
# time of one run and their ratio (the goal is for it), then the same of the processor time.
compare() {
  local label=$1 goal=$2 count=$3 ours=() theirs=() seen=0 arg a=() b=() ca=() cb=() i
  shift 3
  for arg in "$@"; do
    if [ "$arg" = --- ]; then seen=1; elif ((seen)); then theirs+=("$arg"); else ours+=("$arg"); fi
  done
  for ((i = 0; i < runs; i++)); do
    batch "$count" "${ours[@]}"
    a+=("$((elapsed / count))")
    ca+=("$((cpu / count))")
    batch "$count" "${theirs[@]}"
    b+=("$((elapsed / count))")
    cb+=("$((cpu / count))")
  done
  awk -v l="$label" -v p="$pin" -v g="$goal" -v a="$(median_of "${a[@]}")" \
    -v b="$(median_of "${b[@]}")" -v ca="$(median_of "${ca[@]}")" \
    -v cb="$(median_of "${cb[@]}")" 'BEGIN {
      r = a / b
      printf "%-44s cores %-6s ours %9.5f s  reference %9.5f s  ratio %.2f (goal %s) %s\n",
        l, p, a, b, r, g, (g == "-" ? "" : (r <= g ? "ok" : "ABOVE"))
      printf "%-44s %12s cpu  %9.5f s  reference %9.5f s  ratio %.2f\n", "", "", ca, cb, ca / cb
    }'
}

echo "machine: $(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1), $online cores"
echo "median of $runs samples in turns; talvexsum: $talvexsum"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
pin=$cores
sha256=$(sha256sum "$work/large.bin" | cut -c1-64)
md5=$(md5sum "$work/large.bin" | cut -c1-32)
wrong64=$(printf '%064d' 0)
wrong32=$(printf '%032d' 0)
compare "--expect, a wrong 64-digit value / the right" 1.3 1 \
  "$talvexsum" --expect "$wrong64" "$work/large.bin" --- \
  "$talvexsum" --expect "$sha256" "$work/large.bin"
compare "--expect, a wrong 32-digit value / the right" 1.3 1 \
  "$talvexsum" --expect "$wrong32" "$work/large.bin" --- \
  "$talvexsum" --expect "$md5" "$work/large.bin"
first28=md2,md4,md5,sha1,sha256,sha384,sha512,ghash-32-3,ghash-32-5,fcs-16,fcs-32,rmd128,rmd160
first28+=,rmd256,rmd320,whirlpool,haval,panama,tiger,gost,sizehash-32,adler32,ed2k,ed2k-link
first28+=,ed2k-html,crc-16,crc-16-ccitt,crc-32
compare "the 28 first types of 1000 bytes / sha256sum" 1.3 100 \
  "$talvexsum" -a "$first28" "$work/tiny.bin" --- sha256sum "$work/tiny.bin"
compare "all 43 types of 1000 bytes / sha256sum" - 100 \
  "$talvexsum" "$work/tiny.bin" --- sha256sum "$work/tiny.bin"
compare "MD5, SHA-1, SHA-256, CRC-32 of 1 MiB / MD5" 1.3 20 \
  "$talvexsum" -a md5,sha1,sha256,crc32 "$work/mib.bin" --- "$talvexsum" -a md5 "$work/mib.bin"
if command -v rhash > /dev/null; then
  pin=$one
  compare "Whirlpool of $size MiB / rhash --whirlpool" - 1 \
    "$talvexsum" -a whirlpool "$work/large.bin" --- rhash --whirlpool "$work/large.bin"
else
  echo "Whirlpool against rhash: skipped (rhash is not installed)"
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
