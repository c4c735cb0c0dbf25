#!/bin/bash
# Runs two builds of tessel.f3dex on the same inputs and options and
# compares their standard output, standard error and exit status byte for
# byte: the benchmark inputs, random and damaged lists, and the error paths.
#
# usage: compare.sh <baseline binary> <current binary> <bench generator> <work dir>
set -u

if [ $# -ne 4 ]; then
    echo "usage: $0 <baseline binary> <current binary> <bench generator> <work dir>" >&2
    exit 2
fi
base=$1 current=$2 generate=$3 work=$4
mkdir -p "$work/out" || exit 2
examples=$(cd "$(dirname "$0")/../examples" 2>/dev/null && pwd)

cases=0
differences=0

# run <binary> <tag> <stdin: file, "pipe:file", "closed" or "none"> <stdout: "file", "full" or "closed"> <args...>
run() {
    local bin=$1 tag=$2 in=$3 out=$4
    shift 4
    local o="$work/out/$tag.out" e="$work/out/$tag.err"
    case "$in:$out" in
    none:file) "$bin" "$@" </dev/null >"$o" 2>"$e" ;;
    none:full) "$bin" "$@" </dev/null >/dev/full 2>"$e" ;;
    none:closed) "$bin" "$@" </dev/null >&- 2>"$e" ;;
    closed:file) "$bin" "$@" <&- >"$o" 2>"$e" ;;
    pipe:*) cat "${in#pipe:}" | "$bin" "$@" >"$o" 2>"$e" ;;
    *) "$bin" "$@" <"$in" >"$o" 2>"$e" ;;
    esac
    echo $? >"$work/out/$tag.status"
    [ "$out" = file ] || : >"$o"
}

# compare <stdin> <stdout> <args...>: one case, both binaries.
compare() {
    local in=$1 out=$2
    shift 2
    run "$base" a "$in" "$out" "$@"
    run "$current" b "$in" "$out" "$@"
    cases=$((cases + 1))
    local part
    for part in out err status; do
        if ! cmp -s "$work/out/a.$part" "$work/out/b.$part"; then
            differences=$((differences + 1))
            echo "DIFFERENT $part: stdin=$in stdout=$out args:$(printf ' [%s]' "$@")"
            break
        fi
    done
}

# Option sets: every combination of the five flags, static and dynamic.
flag_sets=()
for mask in $(seq 0 31); do
    set=""
    [ $((mask & 1)) -ne 0 ] && set="$set -i"
    [ $((mask & 2)) -ne 0 ] && set="$set -x"
    [ $((mask & 4)) -ne 0 ] && set="$set -dc"
    [ $((mask & 8)) -ne 0 ] && set="$set -p"
    [ $((mask & 16)) -ne 0 ] && set="$set -r"
    flag_sets+=("$set")
done
# Counts and offsets, among them the ends of their ranges.
limits=("" "-n 0" "-n 1" "-n 7" "-a 3" "-a 8 -n 100" "-a 0x80000000" "-a 0xFFFFFFF8 -n 2" "-n 0x7FFFFFFF")

# Every flag set and limit, static and dynamic, on one file.
compare_all_options() {
    local file=$1 flags limit
    for flags in "${flag_sets[@]}"; do
        for limit in "${limits[@]}"; do
            # shellcheck disable=SC2086 # the sets are words
            compare none file $flags $limit -f "$file"
            # shellcheck disable=SC2086
            compare none file $flags $limit -g glistp++ -f "$file"
        done
        # shellcheck disable=SC2086
        compare none file $flags -g "" -f "$file"
    done
}

# A few option sets on a large file.
compare_some_options() {
    local file=$1 opts
    for opts in "" "-i" "-p -r" "-x -dc" "-i -p -r -x -dc" "-g glistp++" "-g glistp++ -i -r" "-n 5000" "-a 4 -p" \
        "-a 0x80000000 -r"; do
        # shellcheck disable=SC2086
        compare none file $opts -f "$file"
    done
}

echo "generating inputs in $work"
g() { "$generate" "$@" || { echo "generator failed: $*" >&2; exit 2; }; }
g list 1000000 1 "$work/mixed.bin"
g list 300 2 "$work/small.bin"
g rom 67108864 3 "$work/rom.bin" 0x00A30000 20000
for seed in 11 12 13 14 15 16; do
    g list $((seed * 97)) "$seed" "$work/list$seed.bin"
done
# Random bytes with an end of the list near their end.
for seed in 21 22 23; do
    g rom 65536 "$seed" "$work/random$seed.bin" 65528 0
done
# Lists damaged by random bytes in places, and cut inside a command.
for seed in 11 12 13; do
    cp "$work/list$seed.bin" "$work/damaged$seed.bin"
    for at in 40 333 1000 2222 4096; do
        dd if="$work/random21.bin" of="$work/damaged$seed.bin" bs=1 skip=$((at * seed)) seek="$at" count=$((seed - 5)) \
            conv=notrunc status=none
    done
    head -c $(($(stat -c %s "$work/list$seed.bin") - seed % 8)) "$work/list$seed.bin" >"$work/cut$seed.bin"
done
: >"$work/empty.bin"
head -c 7 "$work/small.bin" >"$work/seven.bin"
# Long inputs, past the first blocks of the loader: a list damaged every few thousand
# commands, and a list that ends inside a long input.
g list 400000 31 "$work/long_damaged.bin"
for at in $(seq 5000 7919 399999); do
    dd if="$work/random22.bin" of="$work/long_damaged.bin" bs=1 skip=$((at % 60000)) seek=$((at * 8 + at % 5)) \
        count=$((3 + at % 11)) conv=notrunc status=none
done
g rom 4194304 32 "$work/long_end.bin" 0 300000

echo "comparing"
for file in "$work"/list*.bin "$work"/random*.bin "$work"/damaged*.bin "$work"/cut*.bin "$work/small.bin" \
    "$work/empty.bin" "$work/seven.bin"; do
    compare_all_options "$file"
done
if [ -n "$examples" ]; then
    for file in "$examples"/*.bin; do
        [ -e "$file" ] && compare_all_options "$file"
    done
fi
compare_some_options "$work/mixed.bin"
compare_some_options "$work/long_damaged.bin"
compare_some_options "$work/long_end.bin"
compare "pipe:$work/long_damaged.bin" file -i -p -r -f -
for opts in "" "-p -r" "-g glistp++" "-i" "-n 20001" "-n 100" "-a 0x00A30003"; do
    # shellcheck disable=SC2086
    compare none file -a 0x00A30000 $opts -f "$work/rom.bin"
done
compare none file -f "$work/rom.bin"
compare none file -i -n 50000 -f "$work/rom.bin"
compare none file -i -n 400000 -a 0x00A00000 -f "$work/rom.bin"

# Standard input: a pipe, skipped by reading, and a file.
for opts in "" "-a 13" "-a 100000" "-n 3" "-i -a 5 -p -r" "-a 0x80000000"; do
    # shellcheck disable=SC2086
    compare "pipe:$work/list12.bin" file $opts -f -
    # shellcheck disable=SC2086
    compare "$work/list12.bin" file $opts -f -
done
compare "pipe:$work/mixed.bin" file -f -
compare closed file -f -
compare closed file -a 8 -f -
compare closed file -n 0 -f -

# -d data: pairs split over arguments, odd digits, bad characters.
hex=$(od -An -tx1 -v -N 4000 "$work/list13.bin" | tr -d ' \n')
for opts in "" "-i" "-p -r" "-a 3 -p" "-n 2" "-a 5 -n 1 -r" "-g g -i"; do
    # shellcheck disable=SC2086
    compare none file $opts -d "$hex"
    # shellcheck disable=SC2086
    compare none file $opts -d ${hex:0:1000} ${hex:1000:17} ${hex:1017:3000} "" ${hex:4017}
done
compare none file -d abc
compare none file -i -d 123456789abcdef0 fedcba9876543210 ABC
compare none file -d 0g
compare none file -n 0 -d 00 0x
compare none file -d -x 0600000001000000
compare none file -d 00 -x
compare none file -d

# The command line and files that cannot be read.
compare none file -f
compare none file -g
compare none file -f "$work/small.bin" extra
compare none file x -f "$work/small.bin"
compare none file -f "$work/small.bin" -d
compare none file -n 0x -f "$work/small.bin"
compare none file -n 09 -f "$work/small.bin"
compare none file -a -1 -f "$work/small.bin"
compare none file -f "$work/no such file"
compare none file -f "$work"
compare none file -a 8 -f "$work"
compare none file -f "$work/small.bin" -f "$work/list11.bin"

# Names for addresses: the generator's symbol file, and one with sized,
# nested, repeated, long and commented names out of address order.
g symbols 100000 "$work/symbols.txt"
awk 'BEGIN {
    print "/* names for the comparison"; print "   of two builds */"
    for (k = 0; k < 3000; k++) {
        name = sprintf("n%d_", k)
        for (j = 0; j < k % 70; j++) name = name "x"
        line = sprintf("%s = 0x%08X;", name, 100663296 + (k * 7919 % 3000) * 168 + (k % 3) * 4)
        if (k % 4 == 0) line = line sprintf(" // type:data size:0x%X", 8 + k % 13 * 24)
        print line
    }
}' >"$work/mixed_symbols.txt"
printf 'a = 1;\n/* never closed\n' >"$work/bad_symbols.txt"
for symbols in "$work/symbols.txt" "$work/mixed_symbols.txt"; do
    for opts in "" "-i" "-p -r" "-x -dc" "-g glistp++" "--name dl" "-i -p -r --name dl"; do
        for file in "$work/mixed.bin" "$work"/list1[123].bin "$work/damaged11.bin"; do
            # shellcheck disable=SC2086
            compare none file --symbols "$symbols" $opts -f "$file"
        done
    done
done
compare none file --symbols "$work/mixed_symbols.txt" -i --symbols "$work/symbols.txt" -f "$work/list12.bin"
compare none file --symbols "$work/bad_symbols.txt" -f "$work/list12.bin"
compare none file --symbols "$work/no such file" -f "$work/list12.bin"
compare none file --name dl -g g -f "$work/list12.bin"
if [ -e "$examples/model.symbols" ]; then
    compare none file --symbols "$examples/model.symbols" --name model_dl -f "$examples/model.bin"
    compare none file --symbols "$examples/model.symbols" -p -r -g glistp++ -f "$examples/model.bin"
fi

# The model mode: the bench's model image with the listing's options,
# names, --whole and more entries; mixed, random and damaged bytes as
# segments, whose lists call into themselves, remap segments and stop.
g model 200000 5 "$work/model_lists.bin" "$work/model_data.bin"
model=(--segment 6="$work/model_lists.bin" --segment 5="$work/model_data.bin")
for opts in "" "-p" "-r" "-p -r -i" "-x -dc" "--whole" "--prefix m" "--whole --prefix m -p" "--symbols $work/symbols.txt" \
    "--symbols $work/mixed_symbols.txt -r"; do
    # shellcheck disable=SC2086
    compare none file "${model[@]}" --follow 0x06000000 $opts
done
compare none file "${model[@]}" --follow 0x06000008 --follow 0x06000000 --follow 0x06062A10 --follow 0x06062A18
compare none file --segment 6="$work/model_lists.bin" --follow 0x06000000
for file in "$work/mixed.bin" "$work"/list1[1-6].bin "$work"/random2[123].bin "$work"/damaged1[123].bin \
    "$work/long_damaged.bin"; do
    for opts in "" "-i" "--whole -p -r" "-i --symbols $work/symbols.txt"; do
        for entry in 0x06000000 0x06000040; do
            # shellcheck disable=SC2086
            compare none file --segment 6="$file" --segment 5="$work/list12.bin" --follow $entry $opts
        done
    done
done
if [ -e "$examples/model.seg5.bin" ]; then
    for opts in "" "--whole" "-p -r" "--symbols $examples/model.symbols --prefix model" \
        "--symbols $examples/model.symbols --whole -i"; do
        # shellcheck disable=SC2086
        compare none file --segment 5="$examples/model.seg5.bin" --follow 0x05000000 $opts
    done
fi
compare none full "${model[@]}" --follow 0x06000000
# Segments read from a ROM in each byte order, at offsets inside and past
# the end, from standard input, a directory and no file.
{ printf '\x80\x37\x12\x40'; cat "$work/list12.bin"; } >"$work/model_rom.z64"
dd if="$work/model_rom.z64" of="$work/model_rom.v64" conv=swab status=none
for rom in "$work/model_rom.z64" "$work/model_rom.v64"; do
    for at in "" "@4" "@0x10" "@100000000" "@0x7FFFFFFF"; do
        compare none file --segment 6="$rom$at" --segment 5="$work/list12.bin" --follow 0x06000000
    done
done
compare none file --segment 6="$work/rom.bin@0x00A30000" --follow 0x06000000 -i
compare "pipe:$work/model_lists.bin" file --segment 6=- --segment 5="$work/model_data.bin" --follow 0x06000000
compare "$work/model_lists.bin" file --segment 6=-@8 --segment 5="$work/model_data.bin" --follow 0x06000000
compare none file --segment 6="$work" --follow 0x06000000
compare none file --segment 6="$work/no such file" --follow 0x06000000

# Listings that cannot be written.
compare none full -f "$work/mixed.bin"
compare none full -g g -f "$work/small.bin"
compare none closed -i -f "$work/list11.bin"
compare none closed -g g -d

# The usage text names the time of the build: compare it without that line.
run "$base" a none file
run "$current" b none file
cases=$((cases + 1))
if ! cmp -s <(grep -v '^build date: ' "$work/out/a.err") <(grep -v '^build date: ' "$work/out/b.err") ||
    ! cmp -s "$work/out/a.status" "$work/out/b.status" || ! cmp -s "$work/out/a.out" "$work/out/b.out"; then
    differences=$((differences + 1))
    echo "DIFFERENT usage text"
fi

echo "$cases cases, $differences different"
[ "$differences" -eq 0 ]
