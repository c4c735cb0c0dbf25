#!/usr/bin/env bash
# CI: make a package build (Release, the distribution's hardening flags,
# the last commit's date), install it into a temporary prefix, build the
# embedding example against that prefix and import the Python module from
# it, then make the Debian package,
# check it with lintian at info level (any tag not explained below fails),
# check that a second package build in another folder gives the same
# bytes, unpack the package into a temporary root and run the binary, the
# example and the Python module there.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v g++ >/dev/null || need+=(g++)
command -v make >/dev/null || need+=(make)
[ -e /usr/include/nlohmann/json.hpp ] || need+=(nlohmann-json3-dev)
command -v dpkg-shlibdeps >/dev/null || need+=(dpkg-dev)
command -v readelf >/dev/null || need+=(binutils)
command -v file >/dev/null || need+=(file)
command -v lintian >/dev/null || need+=(lintian)
[ -e /usr/include/png.h ] || need+=(libpng-dev)
[ -e /usr/include/pybind11/pybind11.h ] || need+=(pybind11-dev)
/usr/bin/python3 -c 'import os, sysconfig, sys; sys.exit(not os.path.exists(sysconfig.get_paths()["include"] + "/Python.h"))' 2>/dev/null ||
    need+=(python3-dev)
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

# The installed tessel.texture: a picture of 2 x 1 rgba16 texels made and
# turned back into the same bytes.
check_texture()
{
    local dir
    dir=$(mktemp -d "$tmp/texture.XXXXXX")
    printf '\xf8\x01\x07\xc0' >"$dir/in.bin"
    "$1" -d rgba16 -w 2 -h 1 "$dir/in.bin" "$dir/in.png" || fail "$1 -d failed"
    "$1" -b -e rgba16 "$dir/in.png" "$dir/out.bin" || fail "$1 -e failed"
    cmp -s "$dir/in.bin" "$dir/out.bin" || fail "$1 did not give back the texture's bytes"
    [[ $("$1" --version) =~ ^tessel\.texture\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$1 --version printed: $("$1" --version)"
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

# The Python package where the distribution's interpreter looks under a
# prefix, relative to it.
python_dir=$(/usr/bin/python3 -c 'import sysconfig; print(sysconfig.get_path("platlib", "deb_system", {"platbase": "/"}).lstrip("/"))')

# The Python module installed under $1: its files are there, and imported
# from there by the distribution's interpreter it lists the sample as the
# installed program does.
check_python()
{
    local dir=$1/$python_dir/tessel sample=$repo/examples/model.bin file
    for file in __init__.py __init__.pyi py.typed; do
        [ -f "$dir/$file" ] || fail "$python_dir/tessel/$file not installed"
    done
    compgen -G "$dir/_tessel.*.so" >/dev/null || fail "$python_dir/tessel/_tessel.*.so not installed"
    local expected actual
    expected=$("$1/bin/tessel.f3dex" -g glistp++ -f "$sample")
    actual=$(cd "$tmp" && PYTHONPATH="$1/$python_dir" /usr/bin/python3 -B -c '
import sys, tessel
assert tessel.__file__.startswith(sys.argv[1]), tessel.__file__
sys.stdout.write(tessel.disassemble(open(sys.argv[2], "rb").read()).text(dynamic="glistp++"))' "$dir" "$sample") ||
        fail "the installed Python module does not import and list"
    [ "$actual" = "$expected" ] || fail $'the Python module listed:\n'"$actual"$'\ninstead of:\n'"$expected"
}

# A package build in the folder $1, and its package in $1/deb.
package_build()
{
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Release -DTESSEL_BUILD_TESTS=OFF -DTESSEL_WERROR=ON \
        -DTESSEL_PACKAGE_BUILD=ON -DTESSEL_PNG=ON -DTESSEL_JSON=ON -DTESSEL_PYTHON=ON >/dev/null
    cmake --build "$1" -j "$jobs" >/dev/null
    (cd "$1" && cpack -G DEB -B "$1/deb" >/dev/null)
}

# The package build takes its date from the last commit; outside a git
# checkout it needs SOURCE_DATE_EPOCH, here the time of the test.
if [ -z "${SOURCE_DATE_EPOCH:-}" ] && ! git -C "$repo" rev-parse --git-dir >/dev/null 2>&1; then
    SOURCE_DATE_EPOCH=$(date +%s)
    export SOURCE_DATE_EPOCH
fi
epoch=${SOURCE_DATE_EPOCH:-$(git -C "$repo" log -1 --format=%ct)}

echo "== build"
package_build "$tmp/build"

echo "== cmake --install"
prefix=$tmp/prefix
cmake --install "$tmp/build" --prefix "$prefix" >/dev/null
man_page=$prefix/share/man/man1/tessel.f3dex.1.gz
[ -f "$man_page" ] && [ ! -L "$man_page" ] || fail "man page tessel.f3dex.1.gz not installed"
for program in tessel.f3d tessel.f3dex tessel.f3dex2; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program not installed"
    check_binary "$prefix/bin/$program"
done
[ -x "$prefix/bin/tessel.texture" ] || fail "bin/tessel.texture not installed"
check_texture "$prefix/bin/tessel.texture"
texture_page=$prefix/share/man/man1/tessel.texture.1.gz
[ -f "$texture_page" ] && [ ! -L "$texture_page" ] || fail "man page tessel.texture.1.gz not installed"
# One manual page, and a link to it under each other name.
for program in tessel.f3d tessel.f3dex2; do
    [ "$(readlink "$prefix/share/man/man1/$program.1.gz")" = tessel.f3dex.1.gz ] ||
        fail "man page $program.1.gz is no link to tessel.f3dex.1.gz"
done
# The build date of the usage text is the last commit's.
expected_date=$(LC_ALL=C date -u -d "@$epoch" '+build date: %H:%M:%S, %b %e %Y')
actual_date=$("$prefix/bin/tessel.f3dex" 2>&1 | sed -n 2p) || true
[ "$actual_date" = "$expected_date" ] || fail "the usage text says '$actual_date', not '$expected_date'"
[ -f "$prefix/include/tessel/tessel.h" ] || fail "tessel/tessel.h not installed"
[ -f "$prefix/include/tessel/gbi_extra.h" ] || fail "tessel/gbi_extra.h not installed"
[ -f "$prefix/include/tessel/microcodes.h" ] || fail "tessel/microcodes.h not installed"
[ -f "$prefix/share/doc/tessel/copyright" ] || fail "the copyright file is not installed"
config=$(find "$prefix" -path '*/cmake/tessel/tesselConfig.cmake')
[ -n "$config" ] || fail "tesselConfig.cmake not installed"
[ -f "$(dirname "$config")/tesselConfigVersion.cmake" ] || fail "tesselConfigVersion.cmake not installed"
if command -v groff >/dev/null; then
    for page in "$man_page" "$texture_page"; do
        warnings=$(gzip -dc "$page" | groff -man -Tutf8 -ww 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "the man page $(basename "$page") does not render cleanly: $warnings"
    done
fi

echo "== the Python module in the installed prefix"
check_python "$prefix"

echo "== example against the installed prefix"
check_example "$prefix" "$tmp/example-prefix"

echo "== the Debian package"
debs=("$tmp"/build/deb/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tessel.f3d ./usr/bin/tessel.f3dex ./usr/bin/tessel.f3dex2 ./usr/bin/tessel.texture \
    ./usr/share/man/man1/tessel.texture.1.gz \
    "./usr/share/man/man1/tessel.f3d.1.gz -> tessel.f3dex.1.gz" ./usr/share/man/man1/tessel.f3dex.1.gz \
    "./usr/share/man/man1/tessel.f3dex2.1.gz -> tessel.f3dex.1.gz" ./usr/include/tessel/tessel.h \
    ./usr/include/tessel/gbi_extra.h ./usr/include/tessel/microcodes.h ./usr/share/doc/tessel/copyright ./usr/share/doc/tessel/changelog.gz \
    "./usr/$python_dir/tessel/__init__.py" "./usr/$python_dir/tessel/__init__.pyi" \
    ./usr/share/tessel/listing.schema.json; do
    grep -qF " $path"$'\n' <<<"$contents"$'\n' || fail "$path missing from $(basename "$deb")"
done
[ "$(dpkg-deb -f "$deb" Package)" = tessel ] || fail "wrong package name"
dpkg-deb -f "$deb" Depends | grep -q libc6 || fail "the package does not depend on libc6"
# tessel.texture's libpng, and libpng-dev for the programs that embed the
# library.
dpkg-deb -f "$deb" Depends | grep -q 'libpng16-16' || fail "the package does not depend on libpng16-16"
dpkg-deb -f "$deb" Depends | grep -q 'libpng-dev' || fail "the package does not depend on libpng-dev"
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer =~ ^[^\<]+\ \<[^@\ ]+@[^@\ ]+\.[a-z]+\>$ ]] || fail "maintainer without a name and address: $maintainer"
[[ $maintainer != *example.* ]] || fail "placeholder maintainer: $maintainer"
# The manual page names the packaged version.
version=$(dpkg-deb -f "$deb" Version)
for page in "$man_page" "$texture_page"; do
    gzip -dc "$page" | grep -q "^\.TH .* \"tessel ${version%.*}\"" ||
        fail "the manual page $(basename "$page") does not name tessel ${version%.*}"
done

echo "== lintian"
# Every tag down to the informational ones. Tags that no change of the
# build can remove would be listed here, each with its reason; there are
# none: the package build's flags leave no hardening tag, and the stripped
# install no unneeded section.
explained=()
lintian_status=0
report=$(lintian --display-info "$deb" 2>/dev/null) || lintian_status=$?
[ -z "$report" ] || echo "$report"
unexplained=$(grep -E '^[EWI]: ' <<<"$report" | grep -vF -f <(printf '%s\n' "${explained[@]}" "@@none@@") || true)
[ -z "$unexplained" ] || fail "lintian tags on $(basename "$deb"): $unexplained"
[ "$lintian_status" -eq 0 ] || fail "lintian failed on $(basename "$deb") ($lintian_status)"

echo "== a second package build in another folder"
package_build "$tmp/build-again"
again=("$tmp"/build-again/deb/*.deb)
cmp "$deb" "${again[0]}" || fail "two package builds of one commit differ: $(basename "$deb")"

echo "== the unpacked package"
root=$tmp/root
dpkg-deb -x "$deb" "$root"
check_texture "$root/usr/bin/tessel.texture"
for program in tessel.f3d tessel.f3dex tessel.f3dex2 tessel.texture; do
    [ "$program" = tessel.texture ] || check_binary "$root/usr/bin/$program"
    # Hardened: read-only relocations, bound at start-up.
    readelf -lW "$root/usr/bin/$program" | grep -q GNU_RELRO || fail "$program has no relro"
    readelf -dW "$root/usr/bin/$program" | grep -qE 'BIND_NOW|FLAGS_1.* NOW' || fail "$program is not bound now"
done
# No section of the programs or of the library's objects that the package
# does not need.
for file in "$root"/usr/bin/tessel.* "$root/usr/lib/libtessel_core.a" "$root/usr/$python_dir"/tessel/_tessel.*.so; do
    sections=$(readelf -SW "$file" | grep -oE ' \.(comment|note) ' || true)
    [ -z "$sections" ] || fail "$(basename "$file") has the sections:$sections"
done
check_example "$root/usr" "$tmp/example-deb"
check_python "$root/usr"

echo "package-test: $(basename "$deb") ok"
