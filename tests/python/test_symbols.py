"""Names for addresses: from a symbol file and from a mapping, sizes and types, and the
faults of both as the programs report them."""

import pytest

import tessel
from support import EXAMPLES, message_of, run_program

# gsSPSetLights1 at 0x07001000, a vertex load at 0x07000010 and one at 0x07000040, a
# texture image at 0x07000100, a matrix at 0x07000200.
COMMANDS = "BC00000280000040 0386001007001008 0388001007001000 0400103F07000010 0400103F07000040 " \
           "FD10000007000100 0100004007000200 B800000000000000"
DATA = bytes.fromhex(COMMANDS.replace(" ", ""))

SYMBOL_FILE = """\
/* the data of one model */
lights = 0x07001000; // type:Lights1
verts = 0x07000000; // size:0x80 type:Vtx
tex = 0x07000100;   // size:0x800
mtx = 0x07000200;
"""


def program_listing(tmp_path, text, *arguments):
    path = tmp_path / "names.symbols"
    path.write_text(text)
    return run_program("f3dex", "-i", "--symbols", path, *arguments, "-d", *COMMANDS.split())


def test_file_and_mapping_name_alike(tmp_path):
    expected = program_listing(tmp_path, SYMBOL_FILE).stdout
    from_file = tessel.Symbols.from_file(tmp_path / "names.symbols")
    from_mapping = tessel.Symbols({
        "lights": tessel.Symbol(0x07001000, type="Lights1"),
        "verts": tessel.Symbol(0x07000000, 0x80, "Vtx"),
        "tex": tessel.Symbol(0x07000100, size=0x800),
        "mtx": 0x07000200,
    })
    assert len(from_file) == len(from_mapping) == 4
    for symbols in [from_file, from_mapping]:
        text = tessel.disassemble(DATA, ignore_errors=True, symbols=symbols).text()
        assert text == expected
    assert "&verts[1]" in expected and "&verts[4]" in expected and "gsSPSetLights1(lights)" in expected


def test_sizes_and_types_change_the_references():
    def listing(value):
        return tessel.disassemble(DATA, ignore_errors=True, symbols=tessel.Symbols({"verts": value})).text()

    assert "gsSPVertex(0x07000010, 4, 0)" in listing(0x07000000)  # no size: its own address alone
    assert "&verts[1]" in listing(tessel.Symbol(0x07000000, 0x80, "Vtx"))
    assert "((char *)verts + 0x10)" in listing(tessel.Symbol(0x07000000, 0x80, "Mtx"))  # two of them
    assert "((char *)&verts + 0x10)" in listing(tessel.Symbol(0x07000000, 0x40, "Mtx"))


def test_first_name_at_an_address_wins():
    symbols = tessel.Symbols([("first", 0x07000200), ("second", 0x07000200)])
    assert "gsSPMatrix(&first," in tessel.disassemble(DATA, ignore_errors=True, symbols=symbols).text()


def test_records_keep_their_names():
    symbols = tessel.Symbols({"mtx": 0x07000200})
    listing = tessel.disassemble(DATA, ignore_errors=True, symbols=symbols)
    del symbols
    assert "gsSPMatrix(&mtx," in listing.text()


def test_bad_line_as_the_programs_report_it(tmp_path):
    text = "good = 0x07000000;\nbad = ;\n"
    program = program_listing(tmp_path, text)
    with pytest.raises(tessel.SymbolError) as caught:
        tessel.Symbols.from_file(str(tmp_path / "names.symbols"))
    assert str(caught.value) == message_of(program)
    assert isinstance(caught.value, ValueError)


def test_unreadable_file_as_the_programs_report_it(tmp_path):
    missing = tmp_path / "missing.symbols"
    program = run_program("f3dex", "--symbols", missing, "-d", "B800000000000000")
    with pytest.raises(tessel.InputError) as caught:
        tessel.Symbols.from_file(missing)
    assert str(caught.value) == message_of(program)
    assert isinstance(caught.value, OSError)


@pytest.mark.parametrize("mapping, fault, message", [
    ({"ok": 1, "not-c": 2}, tessel.SymbolError, "bad symbol name: not-c"),
    ({"while": 1}, tessel.SymbolError, "bad symbol name: while"),
    ({"big": 1 << 32}, tessel.UsageError, "bad address for big: 4294967296"),
    ({"negative": -1}, tessel.UsageError, "bad address for negative: -1"),
])
def test_bad_mappings(mapping, fault, message):
    with pytest.raises(fault) as caught:
        tessel.Symbols(mapping)
    assert str(caught.value) == message


def test_wrong_types():
    with pytest.raises(TypeError):
        tessel.Symbols({1: 2})
    with pytest.raises(TypeError):
        tessel.Symbols({"a": "0x10"})
    with pytest.raises(TypeError):
        tessel.disassemble(DATA, symbols={"a": 1})


def test_sample_symbols():
    symbols = tessel.Symbols.from_file(EXAMPLES / "model.symbols")
    assert len(symbols) == 3
    assert len(tessel.Symbols()) == 0
