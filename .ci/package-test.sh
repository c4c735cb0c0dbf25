#!/usr/bin/env bash
# CI: build a Release tree, install it into a temporary prefix, build the
# embedding example against that prefix, then make the Debian package,
# check it with lintian (an error fails), unpack it into a temporary root
# and run the binary and the example there.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v file >/dev/null || need+=(file)
command -v lintian >/dev/null || need+=(lintian)
if [ ${#need[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "package-test: missing packages: ${need[*]}" >&2
        exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${need[@]}"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
jobs=$(nproc)

fail()
{
    echo "package-test: $*" >&2
    exit 1
}

# The installed binary on a raw command, which every build prints the same.
check_binary()
{
    local expected=$'{\n    (Gfx){0x12345678, 0x90ABCDEF},\n}'
    local actual
    actual=$("$1" -i -d 1234567890ABCDEF)
    [ "$actual" = "$expected" ] || fail "$1 printed: $actual"
}

# Builds examples/embed against the tessel installed under $1 and checks
# that it prints the sample as the command line does, with the same status.
check_example()
{
    local prefix=$1 build=$2 sample=$repo/examples/triangles.bin
    cmake -S "$repo/examples/embed" -B "$build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >/dev/null
    cmake --build "$build" -j "$jobs" >/dev/null
    local expected actual status=0 expected_status=0
    expected=$("$prefix/bin/tessel.f3dex" -f "$sample" | sed '1d;$d;s/^    //;s/,$//') || expected_status=$?
    actual=$("$build/list_display_list" "$sample") || status=$?
    [ -n "$actual" ] || fail "the example printed nothing"
    [ "$actual" = "$expected" ] || fail $'the example printed:\n'"$actual"$'\ninstead of:\n'"$expected"
    [ $((status != 0)) = $((expected_status != 0)) ] || fail "the example exited with $status, the tool with $expected_status"
}

echo "== build"
cmake -S . -B "$tmp/build" -DCMAKE_BUILD_TYPE=Release -DTESSEL_BUILD_TESTS=OFF -DTESSEL_WERROR=ON >/dev/null
cmake --build "$tmp/build" -j "$jobs" >/dev/null

echo "== cmake --install"
prefix=$tmp/prefix
cmake --install "$tmp/build" --prefix "$prefix" >/dev/null
for program in tessel.f3d tessel.f3dex tessel.f3dex2; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program not installed"
    [ -f "$prefix/share/man/man1/$program.1.gz" ] || fail "man page $program.1.gz not installed"
    check_binary "$prefix/bin/$program"
done
man_page=$prefix/share/man/man1/tessel.f3dex.1.gz
[ -f "$prefix/include/tessel/tessel.h" ] || fail "tessel/tessel.h not installed"
[ -f "$prefix/include/tessel/gbi_extra.h" ] || fail "tessel/gbi_extra.h not installed"
[ -f "$prefix/include/tessel/microcodes.h" ] || fail "tessel/microcodes.h not installed"
[ -f "$prefix/share/doc/tessel/copyright" ] || fail "the copyright file is not installed"
config=$(find "$prefix" -path '*/cmake/tessel/tesselConfig.cmake')
[ -n "$config" ] || fail "tesselConfig.cmake not installed"
[ -f "$(dirname "$config")/tesselConfigVersion.cmake" ] || fail "tesselConfigVersion.cmake not installed"
if command -v groff >/dev/null; then
    warnings=$(gzip -dc "$man_page" | groff -man -Tutf8 -ww 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the man page does not render cleanly: $warnings"
fi

echo "== example against the installed prefix"
check_example "$prefix" "$tmp/example-prefix"

echo "== cpack -G DEB"
(cd "$tmp/build" && cpack -G DEB -B "$tmp/deb" >/dev/null)
debs=("$tmp"/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tessel.f3d ./usr/bin/tessel.f3dex ./usr/bin/tessel.f3dex2 ./usr/share/man/man1/tessel.f3d.1.gz \
    ./usr/share/man/man1/tessel.f3dex.1.gz ./usr/share/man/man1/tessel.f3dex2.1.gz ./usr/include/tessel/tessel.h \
    ./usr/include/tessel/gbi_extra.h ./usr/include/tessel/microcodes.h ./usr/share/doc/tessel/copyright ./usr/share/doc/tessel/changelog.gz; do
    grep -q " $path\$" <<<"$contents" || fail "$path missing from $(basename "$deb")"
done
[ "$(dpkg-deb -f "$deb" Package)" = tessel ] || fail "wrong package name"
dpkg-deb -f "$deb" Depends | grep -q libc6 || fail "the package does not depend on libc6"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\ ]+@[^@\ ]+\.[a-z]+\>$ ]] || fail "maintainer without a name and address: $maintainer"
[[ $maintainer != *example.* ]] || fail "placeholder maintainer: $maintainer"
# The manual page names the packaged version.
version=$(dpkg-deb -f "$deb" Version)
gzip -dc "$man_page" | grep -q "^\.TH .* \"tessel ${version%.*}\"" || fail "the manual page does not name tessel ${version%.*}"

echo "== lintian"
lintian_status=0
report=$(lintian "$deb" 2>/dev/null) || lintian_status=$?
[ -z "$report" ] || echo "$report"
[ "$lintian_status" -eq 0 ] || fail "lintian found errors in $(basename "$deb")"

echo "== the unpacked package"
root=$tmp/root
dpkg-deb -x "$deb" "$root"
for program in tessel.f3d tessel.f3dex tessel.f3dex2; do
    check_binary "$root/usr/bin/$program"
done
check_example "$root/usr" "$tmp/example-deb"

echo "package-test: $(basename "$deb") ok"
