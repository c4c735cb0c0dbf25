#!/usr/bin/python3
"""--json against the plain listing: for random and damaged lists, every
program and option set, the document's lines rebuild the plain listing byte
for byte, its words and offsets are those of the input, each record's text
is its macro and arguments, and the status is the listing's. With --schema,
every document also validates against docs/listing.schema.json; without
the jsonschema module the rest is checked and the exit status is 77
(skipped) when it passes.

usage: check_documents.py [--schema SCHEMA] F3D F3DEX F3DEX2 EXAMPLES WORKDIR
"""
import json
import os
import random
import struct
import subprocess
import sys

SKIPPED = 77


class Checker:
    def __init__(self, validator):
        self.validator = validator
        self.failures = []
        self.documents = 0

    def fail(self, case, message):
        self.failures.append(f"{case}: {message}")

    def validate(self, case, doc):
        self.documents += 1
        if self.validator is None:
            return
        for error in self.validator.iter_errors(doc):
            self.fail(case, f"schema: {error.message[:300]} at {list(error.absolute_path)}")


def run(program, args):
    done = subprocess.run([program] + args, capture_output=True)
    return done.returncode, done.stdout, done.stderr


def words_of(data, offset):
    return list(struct.unpack(">II", data[offset:offset + 8]))


def check_record_text(check, case, r):
    """The text is the macro and its arguments' texts, the first line holds it."""
    if r["id"] == 0:
        expected = "(Gfx){" + ", ".join(a["text"] for a in r["args"]) + "}"
    else:
        expected = r["macro"] + "(" + ", ".join(a["text"] for a in r["args"]) + ")"
    if r["text"] != expected:
        check.fail(case, f"record at {r['offset']}: text {r['text']!r} is not {expected!r}")
    if r["text"] not in r["lines"][0]:
        check.fail(case, f"record at {r['offset']}: its first line does not hold its text")
    for a in r["args"]:
        if a["marked"] and "/* INVALID */" not in a["text"]:
            check.fail(case, f"record at {r['offset']}: a marked argument without its mark: {a['text']!r}")


def check_records(check, case, records, data, base, first_offset, raw_words):
    """Offsets follow each other from first_offset, the words are the
    input's; data[k] is the byte at offset base + k."""
    offset = first_offset
    for r in records:
        if r["offset"] != offset:
            check.fail(case, f"record offset {r['offset']} where {offset} was due")
            return offset
        for j, pair in enumerate(r["words"]):
            at = offset - base + 8 * j
            if pair != words_of(data, at):
                check.fail(case, f"record at {offset}: words {pair} are not the input's {words_of(data, at)}")
        expected_lines = len(r["words"]) if raw_words else 1
        if len(r["lines"]) != expected_lines:
            check.fail(case, f"record at {offset}: {len(r['lines'])} lines where {expected_lines} were due")
        check_record_text(check, case, r)
        offset += 8 * len(r["words"])
    return offset


def check_listing(check, program, args, data, start_offset=0, name=None):
    """data: the bytes the listing reads, from its first command on."""
    case = " ".join([os.path.basename(program)] + args)
    status, out, err = run(program, args)
    j_status, j_out, j_err = run(program, ["--json"] + args)
    if j_status != status:
        check.fail(case, f"status {j_status} with --json, {status} without")
    if j_err != err:
        check.fail(case, f"standard error differs: {j_err!r} against {err!r}")
    if status not in (0, 1):
        return
    try:
        doc = json.loads(j_out)
    except ValueError as e:
        check.fail(case, f"no JSON document: {e}")
        return
    check.validate(case, doc)
    if doc.get("status") != status:
        check.fail(case, f"document status {doc.get('status')} where the listing's is {status}")
    records = doc.get("records", [])
    head, tail = ("Gfx " + name + "[] = {\n", "};\n") if name else ("{\n", "}\n")
    rebuilt = head + "".join(line + "\n" for r in records for line in r["lines"]) + tail
    if rebuilt.encode() != out:
        check.fail(case, "the lines do not rebuild the listing")
        return
    end = check_records(check, case, records, data, start_offset, start_offset, "-r" in args)
    stopped = doc.get("stopped_at")
    if status == 1:
        if stopped is None or stopped["offset"] != end or stopped["words"] != words_of(data, end - start_offset):
            check.fail(case, f"stopped_at {stopped} is not the command at {end}")
    elif stopped is not None:
        check.fail(case, f"stopped_at {stopped} in a complete listing")
    return doc


# Opcodes that some microcode decodes, for commands with random fields.
KNOWN_OPCODES = list(range(0x00, 0x08)) + list(range(0xAF, 0xC1)) + list(range(0xD7, 0x100))


def random_list(rng, chunks_from, length):
    """Runs of consecutive commands of the examples, which keep their folds,
    between commands of known opcodes with random fields."""
    out = bytearray()
    while len(out) < 8 * length:
        if rng.random() < 0.5:
            source = rng.choice(chunks_from)
            n = len(source) // 8
            start = rng.randrange(n)
            out += source[8 * start:8 * min(n, start + rng.randint(1, 12))]
        else:
            w0 = rng.choice(KNOWN_OPCODES) << 24 | rng.getrandbits(24)
            w1 = rng.getrandbits(32) if rng.random() < 0.7 else rng.choice([0, 0x06000000 | rng.getrandbits(16) * 8])
            out += struct.pack(">II", w0, w1)
    return bytes(out)


def damaged(rng, data):
    """Bytes flipped at random, and now and then a cut last command."""
    out = bytearray(data)
    for _ in range(rng.randint(1, 6)):
        out[rng.randrange(len(out))] ^= 1 << rng.randrange(8)
    if rng.random() < 0.3:
        del out[-rng.randint(1, 7):]
    return bytes(out)


OPTION_SETS = [[], ["-i"], ["-x"], ["-dc"], ["-p"], ["-r"], ["-p", "-r"], ["-i", "-x", "-dc", "-p", "-r"]]


def listings(check, programs, examples, work, rng):
    samples = [open(os.path.join(examples, f), "rb").read()
               for f in ("model.bin", "scene.bin", "sprite.bin", "triangles.bin")]
    symbols = os.path.join(examples, "model.symbols")
    inputs = list(samples)
    for length in (4, 40, 400):
        inputs += [random_list(rng, samples, length) for _ in range(3)]
    inputs += [damaged(rng, rng.choice(inputs)) for _ in range(16)]
    path = os.path.join(work, "list.bin")
    for n, data in enumerate(inputs):
        with open(path, "wb") as f:
            f.write(data)
        for program in programs:
            for options in OPTION_SETS:
                check_listing(check, program, options + ["-f", path], data)
        extra = [["--symbols", symbols], ["--microcode", rng.choice(["f3d", "f3dex", "f3dex2", "f3d_old"])],
                 ["--symbols", symbols, "-i", "-r", "-p"]]
        check_listing(check, rng.choice(programs), rng.choice(extra) + ["-f", path], data)
        if n % 4 == 0:
            check_listing(check, rng.choice(programs), ["-i", "-p", "-a", "8", "-n", "20", "-f", path],
                          data[8:8 + 160], start_offset=8)
            check_listing(check, rng.choice(programs), ["-i", "--name", "list_dl", "-f", path], data,
                          name="list_dl")
    hex_data = samples[3].hex().upper()
    check_listing(check, programs[1], ["-d", hex_data[:24], hex_data[24:]], samples[3])


def object_lines(text, name):
    """The lines of the array NAME in a model's file, between its braces."""
    lines = text.split("\n")
    start = lines.index(f"Gfx {name}[] = {{")
    end = lines.index("};", start)
    return lines[start + 1:end]


def check_model(check, program, args, segments):
    case = " ".join([os.path.basename(program)] + args)
    status, out, err = run(program, args)
    j_status, j_out, j_err = run(program, ["--json"] + args)
    if j_status != status or j_err != err:
        check.fail(case, f"status {j_status} and {j_err!r} with --json, {status} and {err!r} without")
    if status not in (0, 1):
        if j_out:
            check.fail(case, "a document after an error")
        return
    doc = json.loads(j_out)
    check.validate(case, doc)
    text = out.decode()
    if doc["status"] != status:
        check.fail(case, f"document status {doc['status']} where the file's is {status}")
    for o in doc["objects"]:
        if f"// 0x{o['address']:08X} - 0x{o['address'] + o['size']:08X}\n" not in text:
            check.fail(case, f"object {o['name']} is not at its address in the file")
        if o["kind"] != "dl":
            if f" {o['name']}" not in text:
                check.fail(case, f"object {o['name']} is not in the file")
            continue
        lines = [line for r in o["records"] for line in r["lines"]]
        expected = [line for line in object_lines(text, o["name"]) if not line.startswith("    /* the list ")]
        if lines != expected:
            check.fail(case, f"the lines of {o['name']} are not the file's")
        segment, offset = o["address"] >> 24 & 15, o["address"] & 0xFFFFFF
        check_records(check, case, o["records"], segments[segment][offset:], offset, offset, "-r" in args)


def models(check, programs, examples, work, rng):
    lists = open(os.path.join(examples, "model.bin"), "rb").read()
    data = open(os.path.join(examples, "model.seg5.bin"), "rb").read()
    symbols = os.path.join(examples, "model.symbols")
    seg5 = os.path.join(examples, "model.seg5.bin")
    cases = [(lists, [])]
    cases += [(damaged(rng, lists), []) for _ in range(6)]
    path = os.path.join(work, "model.bin")
    for n, (entry, extra) in enumerate(cases):
        with open(path, "wb") as f:
            f.write(entry)
        for options in ([], ["--symbols", symbols], ["-p", "-r"], ["-i", "-x", "-dc"], ["--whole", "--prefix", "m"]):
            args = options + ["--segment", "6=" + path, "--segment", "5=" + seg5, "--follow", "0x06000000"]
            check_model(check, programs[1], args, {6: entry, 5: data})
    check_model(check, programs[2], ["--segment", "6=" + path, "--follow", "0x06000000"], {6: lists})


def refusals(check, programs):
    for program in programs:
        for args in (["--json", "-g", "glistp++", "-d"], ["-g", "glistp++", "--json", "-d"]):
            status, out, err = run(program, args)
            expected = f"{os.path.basename(program)}: --json cannot be used with -g\n".encode()
            if status != 255 or out or err != expected:
                check.fail(" ".join(args), f"status {status}, {out!r}, {err!r}")


def strict_schema(check, validator, programs, examples):
    """The schema turns away what the documents must not hold."""
    if validator is None:
        return
    _, out, _ = run(programs[1], ["--json", "-f", os.path.join(examples, "triangles.bin")])
    good = json.loads(out)
    changes = [
        lambda d: d["records"][0].pop("lines"),
        lambda d: d["records"][0].update(extra=1),
        lambda d: d["records"][0]["words"][0].append(0),
        lambda d: d["records"][0]["args"][0].update(value=-1),
        lambda d: d.update(status=255),
        lambda d: d.update(mode="model"),
        lambda d: d["options"].pop("q_macros"),
    ]
    for n, change in enumerate(changes):
        doc = json.loads(json.dumps(good))
        change(doc)
        if validator.is_valid(doc):
            check.fail("schema", f"change {n} passes the schema")


def main(argv):
    schema_path = None
    if len(argv) > 1 and argv[1] == "--schema":
        schema_path = argv[2]
        argv = argv[:1] + argv[3:]
    if len(argv) != 6:
        print(__doc__, file=sys.stderr)
        return 2
    programs, examples, work = argv[1:4], argv[4], argv[5]
    validator = None
    schema_missing = False
    if schema_path is not None:
        try:
            import jsonschema
        except ImportError:
            schema_missing = True
    if schema_path is not None and not schema_missing:
        schema = json.load(open(schema_path))
        jsonschema.Draft7Validator.check_schema(schema)
        validator = jsonschema.Draft7Validator(schema)
    os.makedirs(work, exist_ok=True)
    check = Checker(validator)
    rng = random.Random(23)
    listings(check, programs, examples, work, rng)
    models(check, programs, examples, work, rng)
    refusals(check, programs)
    strict_schema(check, validator, programs, examples)
    for failure in check.failures[:40]:
        print(failure)
    print(f"{check.documents} documents, {len(check.failures)} failures")
    if check.failures:
        return 1
    if schema_missing:
        print("jsonschema is not installed (python3-jsonschema): the schema was not checked")
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
