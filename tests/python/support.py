"""What the tests of the module share: the programs to compare with, the sample lists, and lists
made by the benchmark's generator."""

import os
import pathlib
import subprocess

import pytest

EXAMPLES = pathlib.Path(os.environ.get("TESSEL_EXAMPLES", pathlib.Path(__file__).parents[2] / "examples"))

# The program of each microcode that has one; f3d_old is listed by tessel.f3d.
PROGRAMS = {
    "f3d": os.environ.get("TESSEL_BIN_F3D", "tessel.f3d"),
    "f3dex": os.environ.get("TESSEL_BIN_F3DEX", "tessel.f3dex"),
    "f3dex2": os.environ.get("TESSEL_BIN_F3DEX2", "tessel.f3dex2"),
}
GENERATOR = os.environ.get("TESSEL_GENERATE")


class Run:
    """One run of a program: its standard output and error, and its exit status."""

    def __init__(self, completed):
        self.stdout = completed.stdout.decode()
        self.stderr = completed.stderr.decode()
        self.status = completed.returncode


def run_program(microcode, *args):
    """Runs the program of microcode (tessel.f3d for f3d_old, with --microcode) on args."""
    program = PROGRAMS["f3d" if microcode == "f3d_old" else microcode]
    extra = ["--microcode", "f3d_old"] if microcode == "f3d_old" else []
    return Run(subprocess.run([program, *extra, *map(str, args)], capture_output=True, check=False))


def message_of(run):
    """The one diagnostic of a run, less the program's name."""
    line = run.stderr.rstrip("\n")
    assert "\n" not in line, run.stderr
    name, _, message = line.partition(": ")
    assert name.startswith("tessel."), run.stderr
    return message


def generate(tmp_path, kind, commands, seed):
    """A list of the generator: kind is list, list-f3d or list-f3dex2."""
    if GENERATOR is None:
        pytest.skip("no list generator (TESSEL_GENERATE)")
    path = tmp_path / f"{kind}-{commands}-{seed}.bin"
    subprocess.run([GENERATOR, kind, str(commands), str(seed), str(path)], check=True)
    return path
