#!/usr/bin/env bash
# The lint target's body: clang-tidy (the committed .clang-tidy, warnings count as errors) over
# every translation unit of the project in the build's compilation database, then clang-format's
# check of every C++ file in the tree. Prints each finding and fails when there is one.
# Usage: cmake/lint.sh SOURCE_DIR BUILD_DIR [CLANG_TIDY] [CLANG_FORMAT]
set -uo pipefail

src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
tidy=${3:-clang-tidy}
format=${4:-clang-format}
jobs=${TALVEX_LINT_JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ ! -f "$build/compile_commands.json" ]; then
    echo "lint: $build/compile_commands.json is missing (configure the build first)" >&2
    exit 2
fi

# Generated sources (moc, rcc) live in the build folder and are not ours to lint.
mapfile -t units < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$build/compile_commands.json" |
    grep "^$src/" | grep -v "^$build/" | sort -u)
if ((${#units[@]} == 0)); then
    echo "lint: no project sources in $build/compile_commands.json" >&2
    exit 2
fi

status=0
tidy_log=$(mktemp)
trap 'rm -f "$tidy_log"' EXIT
echo "lint: clang-tidy over ${#units[@]} files ($jobs at a time)"
printf '%s\0' "${units[@]}" |
    xargs -0 -P "$jobs" -n 1 "$tidy" -p "$build" --quiet --warnings-as-errors='*' \
        >"$tidy_log" 2>&1 || status=1
# clang-tidy prints "N warnings generated" for headers it filtered out; only findings matter.
grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$|^Suppressed [0-9]+ warnings|^Use -header-filter' \
    "$tidy_log" || true

mapfile -t files < <(cd "$src" && { git ls-files '*.cpp' '*.h' 2>/dev/null ||
    find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print; } | sort -u)
echo "lint: clang-format check of ${#files[@]} files"
(cd "$src" && "$format" --dry-run --Werror "${files[@]}") || status=1

if ((status)); then
    echo "lint: FAILED" >&2
else
    echo "lint: clean"
fi
exit "$status"
