"""Records as data: offsets, words, macros, arguments and references of hand-built lists of
every microcode, and on generated lists the properties that tie them to the bytes and the
text."""

import struct

import pytest

import tessel
from support import EXAMPLES, generate

TEXTURE_BLOCK = ("FD10000005001000 F510000007014050 E600000000000000 F3000000073FF100 E700000000000000 "
                 "F510100000014050 F20000000007C07C")

# microcode, commands, then for each record: offset, command count, macro, argument values,
# references.
CASES = [
    ("f3dex", "0400103F06000000 BF00000000000204 0600000001000000 B800000000000000", [
        (0, 1, "gsSPVertex", [0x06000000, 4, 0], [(0x06000000, "vertices")]),
        (8, 1, "gsSP1Triangle", [0, 1, 2, 0], []),
        (16, 1, "gsSPDisplayList", [0x01000000], [(0x01000000, "list")]),
        (24, 1, "gsSPEndDisplayList", [], []),
    ]),
    ("f3dex", "E700000000000000 " + TEXTURE_BLOCK + " 0100004007000200", [
        (0, 1, "gsDPPipeSync", [], []),
        (8, 7, "gsDPLoadTextureBlock", [0x05001000, 0, 2, 32, 32, 0, 0, 0, 5, 5, 0, 0], [(0x05001000, "texture")]),
        (64, 1, "gsSPMatrix", [0x07000200, 0], [(0x07000200, "matrix")]),
    ]),
    ("f3dex2", "0100400806000000 0600020400000406 DF00000000000000", [
        (0, 1, "gsSPVertex", [0x06000000, 4, 0], [(0x06000000, "vertices")]),
        (8, 1, "gsSP2Triangles", [0, 1, 2, 0, 0, 2, 3, 0], []),
        (16, 1, "gsSPEndDisplayList", [], []),
    ]),
    ("f3d", "0430004006000000 BF000000000A141E 0410002008000040 B800000000000000", [
        (0, 1, "gsSPVertex", [0x06000000, 4, 0], [(0x06000000, "vertices")]),
        (8, 1, "gsSP1Triangle", [1, 2, 3, 0], []),
        (16, 1, "gsSPVertex", [0x08000040, 2, 0], [(0x08000040, "vertices")]),
        (24, 1, "gsSPEndDisplayList", [], []),
    ]),
]


def commands(text):
    return bytes.fromhex(text.replace(" ", ""))


def word_pairs(data, offset, count):
    return tuple(struct.unpack_from(">II", data, offset + 8 * i) for i in range(count))


@pytest.mark.parametrize("microcode, text, expected", CASES)
def test_hand_built_lists(microcode, text, expected):
    data = commands(text)
    records = tessel.disassemble(data, microcode).records
    assert len(records) == len(expected)
    for record, (offset, count, macro, values, references) in zip(records, expected):
        assert record.offset == offset
        assert record.words == word_pairs(data, offset, count)
        assert record.macro == macro
        assert [a.value for a in record.args][: len(values)] == values[: len(record.args)]
        assert len(record.args) == len(values)
        assert [(r.address, r.kind) for r in record.references] == references


def test_identities_are_shared_by_the_microcodes():
    ids = {}
    for microcode, text, _ in CASES:
        for record in tessel.disassemble(commands(text), microcode).records:
            assert ids.setdefault(record.macro, record.macro_id) == record.macro_id
    assert ids["gsSPVertex"] != ids["gsSPEndDisplayList"]


def test_arguments_and_their_marks():
    listing = tessel.disassemble(commands("12345678 9ABCDEF0 B800000000000000"), ignore_errors=True)
    raw = listing.records[0]
    assert (raw.macro, raw.text) == ("Gfx", "(Gfx){0x12345678, 0x9ABCDEF0}")
    assert [(a.value, a.text, a.marked) for a in raw.args] == [(0x12345678, "0x12345678", False),
                                                               (0x9ABCDEF0, "0x9ABCDEF0", False)]
    marked = [a for r in tessel.disassemble(bytes(range(256)) * 4, ignore_errors=True).records for a in r.args
              if a.marked]
    assert marked and all(a.text.endswith("/* INVALID */") for a in marked)


def test_where_a_listing_stopped():
    data = commands("E700000000000000 12345678 9ABCDEF0 B800000000000000")
    stopped = tessel.disassemble(data)
    assert (stopped.status, stopped.stopped_at, stopped.stopped_words) == (1, 8, (0x12345678, 0x9ABCDEF0))
    assert len(stopped.records) == 1
    for listing in [tessel.disassemble(data, ignore_errors=True), tessel.disassemble(data[:8])]:
        assert (listing.status, listing.stopped_at, listing.stopped_words) == (0, None, None)


def test_sequence_of_records():
    records = tessel.disassemble(commands(CASES[0][1])).records
    texts = [r.text for r in records]
    assert [r.text for r in iter(records)] == texts
    assert records[-1].text == texts[-1] and records[-4].text == texts[0]
    assert [r.text for r in records[1:3]] == texts[1:3] and [r.text for r in records[::-2]] == texts[::-2]
    for index in [4, -5]:
        with pytest.raises(IndexError):
            records[index]


@pytest.mark.parametrize("microcode, kind", [("f3d", "list-f3d"), ("f3dex", "list"), ("f3dex2", "list-f3dex2")])
def test_records_cover_the_bytes_and_make_the_text(tmp_path, microcode, kind):
    data = generate(tmp_path, kind, 2000, 5).read_bytes()
    for options in [{}, {"ignore_errors": True, "q_macros": False}]:
        listing = tessel.disassemble(data, microcode, **options)
        offset = 0
        lines = []
        for record in listing.records:
            assert record.offset == offset
            assert record.words == word_pairs(data, offset, len(record.words))
            offset += 8 * len(record.words)
            args = ", ".join(a.text for a in record.args)
            assert record.text == (f"(Gfx){{{args}}}" if record.macro == "Gfx" else f"{record.macro}({args})")
            lines.append(f"    {record.text},\n")
            assert all(r.address in [a.value for a in record.args] for r in record.references)
        assert listing.text() == "{\n" + "".join(lines) + "}\n"


def test_records_of_a_model_name_their_objects():
    model = tessel.model({5: (EXAMPLES / "model.seg5.bin").read_bytes()}, [0x05000000])
    kinds = {r.address: r.kind for o in model.objects if o.kind == "dl" for rec in o.records for r in rec.references}
    assert kinds == {0x05001000: "texture", 0x05000FE8: "lights", 0x05000800: "vertices"}
