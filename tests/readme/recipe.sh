#!/usr/bin/env bash
# Runs the recipe of the README's section "Putting a listing into your
# sources" as it is written: its listing commands with the built tool, its C
# file, and its compile command with the given C compiler, the stand-in
# platform header and the tessel tree as the prefix. Then a program that
# includes that C file checks that both forms build the very commands of
# the sample.
# Arguments: README, the tool, the source tree, the directory of the
# stand-in ultra64.h, the C compiler, a work directory.
set -euo pipefail
readme=$1 tool=$2 source=$3 gbi_include=$4 cc=$5 work=$6
here=$(cd "$(dirname "$0")" && pwd)

fail()
{
    echo "readme recipe: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work/blocks"
awk -v dir="$work/blocks" -v section="Putting a listing into your sources" -f "$here/blocks.awk" "$readme"
# The listing commands, the C file and the compile command, in this order.
list=$work/blocks/block1.sh source_file=$work/blocks/block2.c compile=$work/blocks/block3.sh
for block in "$list" "$source_file" "$compile"; do
    [ -f "$block" ] || fail "the section has no $(basename "$block") (blocks: sh, c, sh)"
done
name=$(grep -o '[A-Za-z0-9_]*\.c\>' "$compile" | head -n 1)
[ -n "$name" ] || fail "the compile command names no C file"
sample=$(grep -o 'examples/[A-Za-z0-9_]*\.bin' "$list" | head -n 1)
[ -n "$sample" ] || fail "the listing commands name no sample of examples/"

cd "$work"
ln -s "$source/examples" examples
cp "$source_file" "$name"
PATH="$(dirname "$tool"):$PATH" bash -euo pipefail "$list" || fail "the listing commands failed"
CC=$cc GBI_INCLUDE=$gbi_include TESSEL_PREFIX=$source bash -euo pipefail "$compile" ||
    fail "the compile command failed"
[ -f "${name%.c}.o" ] || fail "the compile command made no ${name%.c}.o"

# The check includes the C file under the name the README gives it.
"$cc" -D_LANGUAGE_C -DF3DEX_GBI -I"$gbi_include" -I"$source/include" -I"$work" \
    -DRECIPE_SOURCE="\"$name\"" -o check "$here/recipe_check.c" || fail "the check does not compile"
./check "$sample" || fail "the recipe does not build the commands of $sample"
