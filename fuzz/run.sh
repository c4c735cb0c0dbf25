#!/usr/bin/env bash
# Builds the fuzz targets with clang and the sanitizers, runs each over its
# seed corpus for FUZZ_SECONDS (default 60) side by side, and fails naming
# the input when a target crashes, leaks, hangs or breaks an invariant.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

seconds=${FUZZ_SECONDS:-60}
build=${FUZZ_BUILD:-$root/build-fuzz}
targets=(fuzz_disassemble fuzz_command_line fuzz_model)
# The texture pictures' target is built with libpng.
[ -e /usr/include/png.h ] && targets+=(fuzz_texture)

# clang with the fuzzer runtime: a one-line target must link.
fuzzer_links() {
    command -v clang++ >/dev/null || return 1
    echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }' |
        clang++ -x c++ -fsanitize=fuzzer,address,undefined - -o /dev/null 2>/dev/null
}
if ! fuzzer_links; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    command -v clang++ >/dev/null || apt-get install -y -qq clang
    major=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
    if apt-cache show "libclang-rt-$major-dev" >/dev/null 2>&1; then
        apt-get install -y -qq "libclang-rt-$major-dev"
    else
        apt-get install -y -qq libclang-rt-dev
    fi
    fuzzer_links || { echo "fuzz: clang cannot link a fuzz target" >&2; exit 1; }
fi

start=$(date +%s)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
    -DTESSEL_BUILD_FUZZ=ON -DTESSEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >/dev/null
echo "fuzz: built in $(($(date +%s) - start)) s; running each target for $seconds s"

# New inputs go to a scratch corpus; the seeds in the tree stay as they are.
# Crash inputs stay in the build folder.
artifacts="$build/artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
pids=()
for t in "${targets[@]}"; do
    scratch="$build/corpus/$t"
    rm -rf "$scratch"
    mkdir -p "$scratch" "$artifacts/$t"
    "$build/fuzz/$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$t/" "$scratch" "$root/fuzz/corpus/$t" \
        >"$build/$t.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    t=${targets[$i]}
    status=0
    wait "${pids[$i]}" || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$t.log" | tail -n 1)
    if [ "$status" -ne 0 ]; then
        failed=1
        echo "fuzz: $t FAILED (exit $status) after ${runs:-?} runs; log: $build/$t.log" >&2
        grep -E 'ERROR|SUMMARY|fuzz_(disassemble|command_line|model|texture):|runtime error' "$build/$t.log" | head -n 20 >&2 || true
        for input in "$artifacts/$t"/*; do
            [ -e "$input" ] && echo "fuzz: $t crash input: $input" >&2
        done
    else
        echo "fuzz: $t ok, ${runs:-?} runs in $seconds s"
    fi
done
exit "$failed"
