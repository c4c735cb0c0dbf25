#!/usr/bin/env bash
# A whole listing of the 1,000,000-command list through the Python module
# against the same through the C++ interface, on one processor: both
# times, their ratio and whether the module stays within 1.5 times.
# Arguments: the generator, the C++ timer, the interpreter, the module's
# folder, a work directory, the number of runs.
set -euo pipefail
generate=$1 embed=$2 python=$3 module_dir=$4 work=$5 runs=${6:-5}
here=$(cd "$(dirname "$0")" && pwd)

mkdir -p "$work"
list=$work/mixed-1000000.bin
[ -f "$list" ] || "$generate" list 1000000 1 "$list"
pin=()
command -v taskset >/dev/null && pin=(taskset -c "$(taskset -pc $$ | sed 's/.*: *//;s/[,-].*//')")

read -r cpp cpp_length < <("${pin[@]}" "$embed" "$list" "$runs")
read -r py py_length < <(PYTHONPATH=$module_dir "${pin[@]}" "$python" -B "$here/python_listing.py" "$list" "$runs")
[ "$cpp_length" = "$py_length" ] || { echo "the listings differ in length: $cpp_length, $py_length" >&2; exit 1; }
awk -v cpp="$cpp" -v py="$py" 'BEGIN {
    ratio = py / cpp
    printf "1,000,000 commands, whole listing: C++ interface %.3f s, Python module %.3f s, ratio %.2f (target 1.5): %s\n",
        cpp, py, ratio, ratio <= 1.5 ? "met" : "NOT met"
    exit ratio <= 1.5 ? 0 : 1
}'
