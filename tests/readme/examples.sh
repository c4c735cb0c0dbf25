#!/usr/bin/env bash
# Every command that the README shows with its output, as a line
# "$ tessel.f3dex ..." in a code block followed by the lines it prints, is
# run with the built tool from the source tree and must print exactly those
# lines.
# Arguments: README, the tool, the source tree, a work directory. A build
# without the JSON library refuses --json, and its examples are left out.
set -euo pipefail
readme=$1 tool=$2 source=$3 work=$4
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work"
awk -v dir="$work" -f "$here/blocks.awk" "$readme"

checked=0 failed=0 skipped=0
json=yes
if [[ $("$tool" --json -d 2>&1) == *"no JSON support"* ]]; then
    json=no
fi
for block in "$work"/block*; do
    command="" expected=""
    # One more round after the last line ends the last example.
    while IFS= read -r line || { [ -n "$command" ] && line='$ ' ; } ; do
        if [[ $line == '$ '* ]]; then
            if [ -n "$command" ] && [ $json = no ] && [[ $command == *--json* ]]; then
                skipped=$((skipped + 1))
            elif [ -n "$command" ]; then
                actual=$(cd "$source" && PATH="$(dirname "$tool"):$PATH" bash -c "$command" 2>&1) || true
                checked=$((checked + 1))
                if [ "$actual" != "${expected%$'\n'}" ]; then
                    failed=$((failed + 1))
                    printf 'readme examples: %s printed\n%s\ninstead of\n%s\n' "$command" "$actual" "$expected" >&2
                fi
            fi
            command=${line#'$ '} expected=""
            [ -n "$command" ] || break
        elif [ -n "$command" ]; then
            expected+=$line$'\n'
        fi
    done <"$block"
done
[ "$checked" -gt 0 ] || { echo "readme examples: no example found" >&2; exit 1; }
[ "$failed" -eq 0 ] || exit 1
echo "readme examples: $checked ok, $skipped left out (no JSON support)"
