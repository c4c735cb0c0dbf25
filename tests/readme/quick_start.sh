#!/usr/bin/env bash
# The README's quick start, first line: run as it is written in a scratch
# copy of the source tree, with GoogleTest and the optional libraries (the
# JSON library, libpng, pybind11) hidden from CMake as on a fresh machine,
# it must build the programs and print the sample's listing. Then a configure that asks
# for the tests without GoogleTest must stop with one message that names
# the package to install and the option that turns the tests off.
# Arguments: README, the source tree, the C++ and the C compiler, a work
# directory.
set -euo pipefail
readme=$1 source=$2 cxx=$3 cc=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)

fail()
{
    echo "readme quick start: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/blocks" "$work/tree"
awk -v dir="$work/blocks" -v section="Quick start" -f "$here/blocks.awk" "$readme"
[ -f "$work/blocks/block1.sh" ] || fail "the section has no sh block"
mapfile -t lines <"$work/blocks/block1.sh"
[ ${#lines[@]} -eq 2 ] || fail "the quick start has ${#lines[@]} lines, not 2"
first=${lines[0]}
[[ $first == "cmake -S . -B build "* ]] || fail "the first line does not begin with the configure: $first"

# The tree as it stands, without build folders: the files git knows and
# those it would add, or, outside a checkout, everything but build*.
if git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$source" && git ls-files -z --cached --others --exclude-standard |
        xargs -0 -r cp --parents -t "$work/tree" 2>/dev/null || true)
else
    (cd "$source" && tar --exclude='./build*' -cf - .) | (cd "$work/tree" && tar -xf -)
fi
[ -f "$work/tree/CMakeLists.txt" ] || fail "the scratch copy has no CMakeLists.txt"

hidden="-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON"
hidden+=" -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON -DCMAKE_DISABLE_FIND_PACKAGE_pybind11=ON"
line=${first/"cmake -S . -B build "/"cmake -S . -B build $hidden "}
status=0
output=$(cd "$work/tree" && CXX=$cxx CC=$cc bash -c "$line" 2>"$work/stderr") || status=$?
[ "$status" -eq 0 ] || fail "the first line exited with $status: $(tail -n 20 "$work/stderr")"
# The configure and build print their progress first; the listing ends it.
expected=$(cat "$source/examples/model.txt")
listed=$(tail -n "$(wc -l <"$source/examples/model.txt")" <<<"$output")
[ "$listed" = "$expected" ] || fail "the first line did not end with examples/model.txt: $(tail -n 5 <<<"$output")"
[ -x "$work/tree/build/tessel.f3dex" ] && [ -x "$work/tree/build/tessel.f3d" ] && [ -x "$work/tree/build/tessel.f3dex2" ] ||
    fail "the first line did not build the three programs"
! ls "$work"/tree/build/tests/test_* >/dev/null 2>&1 || fail "the first line built tests"

# The tests asked for, GoogleTest hidden.
status=0
cmake -S "$work/tree" -B "$work/with-tests" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_C_COMPILER="$cc" \
    -DTESSEL_BUILD_TESTS=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$work/configure.out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the configure went on without GoogleTest"
errors=$(grep -c '^CMake Error' "$work/configure.out" || true)
[ "$errors" -eq 1 ] || fail "the configure stopped with $errors errors: $(cat "$work/configure.out")"
for text in libgtest-dev -DTESSEL_BUILD_TESTS=OFF; do
    grep -q -- "$text" "$work/configure.out" || fail "the configure message does not name $text: $(cat "$work/configure.out")"
done
echo "readme quick start: ok"
