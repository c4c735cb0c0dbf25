"""Models: the objects and the file of the sample model and of generated ones, the records of
their lists, and the faults as the programs report them."""

import re
import subprocess

import pytest

import tessel
from support import EXAMPLES, GENERATOR, message_of, run_program

SEGMENT = (EXAMPLES / "model.seg5.bin").read_bytes()


def as_the_library_names_it(text):
    """The file of a program with the library's name in its first comment."""
    return re.sub(r"\A// tessel\.[a-z0-9]+:", "// tessel:", text)


def test_sample_model_is_the_file_kept():
    symbols = tessel.Symbols.from_file(EXAMPLES / "model.symbols")
    model = tessel.model({5: SEGMENT}, [0x05000000], symbols=symbols, prefix="model")
    assert model.text() == as_the_library_names_it((EXAMPLES / "model.c").read_text())
    assert model.status == 0
    assert [(o.kind, o.address, o.size, o.name) for o in model.objects] == [
        ("dl", 0x05000000, 0xB8, "model_seg5_dl_05000000"),
        ("vertex", 0x05000800, 0x80, "model_vertices"),
        ("lights", 0x05000FE8, 0x18, "model_lights"),
        ("texture", 0x05001000, 0x800, "model_texture"),
    ]


def test_records_of_lists_reference_their_objects():
    model = tessel.model({5: SEGMENT}, [0x05000000], prefix="m")
    lists = [o for o in model.objects if o.kind == "dl"]
    assert [o.records for o in model.objects if o.kind != "dl"] == [None] * (len(model.objects) - len(lists))
    text = model.text()
    for o in lists:
        records = o.records
        assert len(records) > 0
        body = "".join(f"    {r.text},\n" for r in records)
        assert f"Gfx {o.name}[] = {{\n{body}}};\n" in text
    assert any("gsSPVertex(m_seg5_vertex_05000800, 8, 0)" == r.text for r in lists[0].records)


@pytest.mark.parametrize("options, arguments", [
    ({}, []),
    ({"offsets": True, "raw_words": True}, ["-p", "-r"]),
    ({"whole": True, "prefix": "gen", "q_macros": False}, ["--whole", "--prefix", "gen", "-x"]),
])
def test_generated_model_is_the_programs(tmp_path, options, arguments):
    if GENERATOR is None:
        pytest.skip("no list generator (TESSEL_GENERATE)")
    lists, data = tmp_path / "lists.bin", tmp_path / "data.bin"
    subprocess.run([GENERATOR, "model", "2000", "3", str(lists), str(data)], check=True)
    program = run_program("f3dex", "--segment", f"6={lists}", "--segment", f"5={data}", "--follow", "0x06000000",
                          *arguments)
    model = tessel.model({6: lists.read_bytes(), 5: bytearray(data.read_bytes())}, [0x06000000], **options)
    assert model.text() == as_the_library_names_it(program.stdout)
    assert model.status == program.status


def test_entry_outside_every_segment():
    program = run_program("f3dex", "--segment", f"5={EXAMPLES / 'model.seg5.bin'}", "--follow", "0x05000000",
                          "--follow", "0x06000010")
    with pytest.raises(tessel.ModelError) as caught:
        tessel.model({5: SEGMENT}, [0x05000000, 0x06000010])
    assert str(caught.value) == message_of(program)


def test_walk_past_its_bound():
    with pytest.raises(tessel.ModelError) as caught:
        tessel.model({5: SEGMENT}, [0x05000000], max_commands=4)
    assert str(caught.value) == "the walk went past its bound of 4 commands or a nesting of 1024 lists"


def test_bad_segment_and_microcode():
    with pytest.raises(tessel.ModelError) as caught:
        tessel.model({16: SEGMENT}, [0x05000000])
    assert str(caught.value) == "bad segment given for --segment: 16"
    for number in (-1, 2**70):
        with pytest.raises(tessel.ModelError) as caught:
            tessel.model({number: SEGMENT}, [0x05000000])
        assert str(caught.value) == f"bad segment given for --segment: {number}"
    with pytest.raises(tessel.UsageError):
        tessel.model({5: SEGMENT}, [0x05000000], "f3dex3")
    assert isinstance(caught.value, tessel.Error)
    with pytest.raises(TypeError):
        tessel.model({"5": SEGMENT}, [0x05000000])
