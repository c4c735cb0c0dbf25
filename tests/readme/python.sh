#!/usr/bin/env bash
# The README's Python example, run as it is written against the build
# tree installed into a scratch prefix, must print the lines the README
# shows after it.
# Arguments: README, the build tree, the source tree, the interpreter, the
# package folder under the prefix, a work directory.
set -euo pipefail
readme=$1 build=$2 source=$3 python=$4 package_dir=$5 work=$6
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work/blocks"
awk -v dir="$work/blocks" -v section=Python -f "$here/blocks.awk" "$readme"
example=$(ls "$work"/blocks/*.python)
expected=$(ls "$work"/blocks/*.txt)
[ "$(wc -w <<<"$example $expected")" -eq 2 ] || { echo "readme python: expected one example and its output" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" >/dev/null
# A sanitizer build's module loads after the runtimes in TESSEL_PRELOAD.
actual=$(cd "$source" && LD_PRELOAD=${TESSEL_PRELOAD:-} ASAN_OPTIONS=detect_leaks=0 \
    PYTHONPATH="$work/prefix/$package_dir" "$python" -B "$example")
if [ "$actual" != "$(cat "$expected")" ]; then
    printf 'readme python: the example printed\n%s\ninstead of\n%s\n' "$actual" "$(cat "$expected")" >&2
    exit 1
fi
echo "readme python: ok"
