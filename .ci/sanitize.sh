#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in
# a build of its own and runs the whole test suite, then the embedding
# interface's cases with ThreadSanitizer; any report fails it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Warnings stay warnings here: the instrumentation makes the compiler warn
# falsely inside the standard library (std::regex); the default build has
# -Werror.
build=${SANITIZE_BUILD:-build-asan}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEL_SANITIZE=ON -DTESSEL_WERROR=OFF >/dev/null
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# The embedding interface, which callers may use from several threads.
tsan_build=${SANITIZE_THREADS_BUILD:-build-tsan}
cmake -S . -B "$tsan_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSEL_SANITIZE_THREADS=ON -DTESSEL_WERROR=OFF >/dev/null
cmake --build "$tsan_build" -j "$jobs" --target test_embed
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
"$tsan_build/tests/test_embed"
