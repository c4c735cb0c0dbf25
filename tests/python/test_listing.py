"""The module's listings are the programs' listings: the samples, random and damaged lists
of every microcode under every option set, and the three forms of the text."""

import itertools
import random

import pytest

import tessel
from support import EXAMPLES, generate, message_of, run_program

# Each option of disassemble with the program's option for it.
OPTION_SETS = [
    ({}, []),
    ({"ignore_errors": True}, ["-i"]),
    ({"q_macros": False, "decimal_colors": True}, ["-x", "-dc"]),
    ({"ignore_errors": True, "q_macros": False}, ["-i", "-x"]),
]

# The forms of the text with the program's option for each.
FORMS = [
    ({}, []),
    ({"name": "a_list"}, ["--name", "a_list"]),
    ({"dynamic": "glistp++"}, ["-g", "glistp++"]),
    ({"dynamic": ""}, ["-g", ""]),
]


def assert_same(path, microcode, options, arguments, form, form_arguments, symbols=None):
    data = path.read_bytes()
    listing = tessel.disassemble(data, microcode, symbols=symbols, **options)
    program = run_program(microcode, *arguments, *form_arguments, "-f", path)
    assert listing.text(**form) == program.stdout
    assert listing.status == program.status


@pytest.mark.parametrize("sample", ["triangles", "model", "sprite", "scene"])
@pytest.mark.parametrize("form, form_arguments", FORMS)
def test_samples(sample, form, form_arguments):
    path = EXAMPLES / f"{sample}.bin"
    assert_same(path, "f3dex", {}, [], form, form_arguments)
    if not form:
        assert tessel.disassemble(path.read_bytes()).text() == (EXAMPLES / f"{sample}.txt").read_text()


def test_named_sample():
    symbols = tessel.Symbols.from_file(EXAMPLES / "model.symbols")
    listing = tessel.disassemble((EXAMPLES / "model.bin").read_bytes(), symbols=symbols)
    assert listing.text(name="model_dl") == (EXAMPLES / "model.named.txt").read_text()


@pytest.mark.parametrize("microcode, kind", [("f3d", "list-f3d"), ("f3dex", "list"), ("f3dex2", "list-f3dex2")])
@pytest.mark.parametrize("seed", [1, 2])
def test_generated_lists(tmp_path, microcode, kind, seed):
    path = generate(tmp_path, kind, 600, seed)
    for (options, arguments), (form, form_arguments) in itertools.product(OPTION_SETS, FORMS):
        assert_same(path, microcode, options, arguments, form, form_arguments)


@pytest.mark.parametrize("microcode, kind", [("f3d", "list-f3d"), ("f3dex", "list"), ("f3dex2", "list-f3dex2"),
                                             ("f3d_old", "list-f3d")])
def test_damaged_lists(tmp_path, microcode, kind):
    good = generate(tmp_path, kind, 300, 7).read_bytes()
    rng = random.Random(microcode)
    for trial in range(6):
        data = bytearray(good)
        for _ in range(12):
            data[rng.randrange(len(data))] = rng.randrange(256)
        path = tmp_path / f"damaged-{trial}.bin"
        path.write_bytes(data[: len(data) - rng.randrange(8)])
        for options, arguments in OPTION_SETS:
            assert_same(path, microcode, options, arguments, *FORMS[trial % len(FORMS)])


@pytest.mark.parametrize("microcode", ["f3d", "f3dex", "f3dex2", "f3d_old"])
def test_random_bytes(tmp_path, microcode):
    rng = random.Random(microcode)
    path = tmp_path / "random.bin"
    path.write_bytes(bytes(rng.randrange(256) for _ in range(8 * 400)))
    for options, arguments in OPTION_SETS:
        assert_same(path, microcode, options, arguments, *FORMS[0])
        assert_same(path, microcode, options, arguments, *FORMS[2])


def test_buffers_of_every_kind():
    data = (EXAMPLES / "triangles.bin").read_bytes()
    expected = tessel.disassemble(data).text()
    for buffer in [bytearray(data), memoryview(data), memoryview(data + b"\0\0\0")]:
        assert tessel.disassemble(buffer).text() == expected
    with pytest.raises(TypeError):
        tessel.disassemble("0600000001000000")


def test_empty_and_partial_input():
    for data in [b"", b"\x06\x00\x00"]:
        listing = tessel.disassemble(data)
        assert listing.text() == "{\n}\n"
        assert listing.text(name="empty") == "Gfx empty[] = {\n};\n"
        assert listing.text(dynamic="glistp++") == ""
        assert listing.status == 0
        assert len(listing.records) == 0


def test_refused_forms():
    listing = tessel.disassemble(bytes.fromhex("B800000000000000"))
    for name in ["1st", "int", "", "a-b"]:
        program = run_program("f3dex", "--name", name, "-d", "B800000000000000")
        with pytest.raises(tessel.UsageError) as caught:
            listing.text(name=name)
        assert str(caught.value) == message_of(program)
    for form in [{"name": "a\0b"}, {"dynamic": "g\0"}]:
        with pytest.raises(tessel.UsageError):
            listing.text(**form)
    program = run_program("f3dex", "--name", "dl", "-g", "glistp++", "-d", "B800000000000000")
    with pytest.raises(tessel.UsageError) as caught:
        listing.text(name="dl", dynamic="glistp++")
    assert str(caught.value) == message_of(program)


def test_unknown_microcode():
    program = run_program("f3dex", "--microcode", "f3dex3", "-d", "B800000000000000")
    with pytest.raises(tessel.UsageError) as caught:
        tessel.disassemble(b"", "f3dex3")
    assert str(caught.value) == message_of(program)
    assert isinstance(caught.value, ValueError)
