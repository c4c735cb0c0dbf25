"""The cost of a whole listing through the Python module: the file's commands disassembled
and the listing's text made, the least time of a number of runs, in seconds, on standard
output with the text's length."""

import sys
import time

import tessel


def main():
    data = open(sys.argv[1], "rb").read()
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    best, length = float("inf"), 0
    for _ in range(runs):
        start = time.perf_counter()
        text = tessel.disassemble(data).text()
        best = min(best, time.perf_counter() - start)
        length = len(text)
    print(f"{best:.6f} {length}")


if __name__ == "__main__":
    main()
