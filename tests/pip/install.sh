#!/usr/bin/env bash
# pip install of the source tree, without fetching anything: a copy of the
# tree installed into a virtual environment that sees the distribution's
# packages, whose interpreter then lists a sample as the program does.
# Arguments: the source tree, the interpreter, the program, a work
# directory.
set -euo pipefail
source=$1 python=$2 program=$3 work=$4

rm -rf "$work"
mkdir -p "$work/tree"
for part in CMakeLists.txt LICENSE README.md pyproject.toml setup.py cmake include src python examples; do
    cp -R "$source/$part" "$work/tree/"
done
rm -rf "$work"/tree/python/*.egg-info
"$python" -m venv --system-site-packages "$work/venv"
(cd "$work/tree" && "$work/venv/bin/python" -m pip install -q --no-build-isolation --no-index --no-deps .) ||
    { echo "pip install: the tree did not install" >&2; exit 1; }

sample=$source/examples/model.bin
expected=$("$program" -f "$sample")
actual=$(cd "$work" && "$work/venv/bin/python" -B -c '
import sys, tessel
assert tessel.__file__.startswith(sys.argv[1]), tessel.__file__
sys.stdout.write(tessel.disassemble(open(sys.argv[2], "rb").read()).text())' "$work/venv" "$sample")
[ "$actual" = "$expected" ] || { printf 'pip install: the module listed\n%s\ninstead of\n%s\n' "$actual" "$expected" >&2; exit 1; }
echo "pip install: ok"
