#!/usr/bin/env bash
# Runs the end-to-end cases with the program under valgrind's memory
# checker (the ctest label valgrind) in a debug build of its own; any
# memory error or definite leak fails the case.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v valgrind >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq valgrind
fi

build=${VALGRIND_BUILD:-build-valgrind}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTESSEL_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target test_cli tessel.f3dex
ctest --test-dir "$build" -L valgrind --output-on-failure -j "$jobs"
