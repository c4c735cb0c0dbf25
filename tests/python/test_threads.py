"""Two threads at once: listings made in parallel are those made one after the other, and the
interpreter runs other threads while a listing is made."""

import threading
import time

import tessel
from support import EXAMPLES

# A long list of mixed commands: the sample model's commands, again and again.
MODEL = (EXAMPLES / "model.bin").read_bytes()
LONG = MODEL[:-8] * 20000 + MODEL[-8:]


def test_two_threads_list_as_one():
    inputs = {"f3dex": LONG, "f3d": (EXAMPLES / "triangles.bin").read_bytes() * 5000}
    expected = {m: tessel.disassemble(data, m, ignore_errors=True).text(dynamic="g++") for m, data in inputs.items()}
    results = {}

    def work(microcode):
        for _ in range(3):
            listing = tessel.disassemble(inputs[microcode], microcode, ignore_errors=True)
            results.setdefault(microcode, []).append(listing.text(dynamic="g++"))

    threads = [threading.Thread(target=work, args=(m,)) for m in inputs]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert {m: set(texts) for m, texts in results.items()} == {m: {text} for m, text in expected.items()}


def test_other_threads_run_while_a_listing_is_made():
    # The main thread wakes from a short sleep while the worker is still inside the
    # call: it could not if the call held the interpreter's lock throughout.
    started, finished = threading.Event(), []

    def work():
        started.set()
        tessel.disassemble(LONG * 4).text()
        finished.append(time.monotonic())

    worker = threading.Thread(target=work)
    worker.start()
    started.wait()
    time.sleep(0.01)
    awake = time.monotonic()
    worker.join()
    assert awake < finished[0]
