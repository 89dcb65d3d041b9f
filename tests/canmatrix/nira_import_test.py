"""nira-import read against canmatrix, a CAN library we did not write.

Round trip: a DBC that nira wrote, converted by nira-import and written
again by nira -dbc, is the same database as canmatrix reads them: frames
(identifier, name, length, senders, cycle time, send type) and signals
(name, start bit, size, byte order, multiplexer value, receivers, start
value). The configurations are the shipped whole-middleware example and
those of the generator of can_com_dbc_test.py.

Foreign databases: canmatrix writes a DBC from a random matrix (both byte
orders, signed and scaled signals, multiplexed frames, extended
identifiers, frames longer than 8 bytes); nira-import converts it for one
node, with a warning for each frame and signal the middleware cannot
carry, and nira generates the configuration without a complaint. Decoding
each IPDU's initial frame from can_com_table.c with canmatrix gives every
mapped signal the database's start value.

The two DBC files the canmatrix package ships as test data are read too.

Run by CTest with /usr/bin/python3; NIRA_BINARY, NIRA_IMPORT_BINARY and
NIRA_SOURCE_DIR name the programs and the source tree.
"""

import io
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import can_com_dbc_test as nira_dbc  # noqa: E402  (the configuration generator)

import canmatrix  # noqa: E402
import canmatrix.formats.dbc as dbc_format  # noqa: E402

NIRA = os.environ.get("NIRA_BINARY", "nira")
IMPORT = os.environ.get("NIRA_IMPORT_BINARY", "nira-import")
SOURCE = nira_dbc.SOURCE
DATA = nira_dbc.DATA
CANMATRIX_TESTS = os.path.dirname(canmatrix.__file__)


def run(args, cwd):
    return subprocess.run(args, cwd=cwd, capture_output=True, text=True, errors="replace")


def import_dbc(work, dbc_path, node, out_name="ecu.oil"):
    """Runs nira-import; answers the result and the OIL file's path."""
    result = run([IMPORT, "-node", node, "-o", out_name, dbc_path], work)
    return result, os.path.join(work, out_name)


def generate(work, oil_path, out="out"):
    """nira -dbc on a whole-middleware configuration; fails on any complaint.
    The largest generated networks send more periodic frames than their bus
    carries (-Wbus-load); the round trip is about the frames themselves."""
    result = run([NIRA, "-withoutinfo", "-Wno-bus-load", "-I", DATA, "-n", out, "-dbc", "-indirectnm_canmw",
                  oil_path], work)
    if result.returncode != 0 or result.stderr:
        raise AssertionError("nira refused the configuration (%d): %s\n%s"
                             % (result.returncode, result.stderr, open(oil_path).read()))
    return os.path.join(work, out)


def warnings_of(stderr):
    return [line for line in stderr.splitlines() if ": warning: " in line]


def database_view(path):
    """What the round trip keeps, as canmatrix reads it."""
    db, said = nira_dbc.load_quietly(path)
    frames = []
    for f in db.frames:
        signals = [(s.name, s.get_startbit(bit_numbering=1), s.size,
                    s.is_little_endian, s.mux_val, s.is_multiplexer, sorted(s.receivers),
                    s.initial_value) for s in f.signals]
        frames.append((f.arbitration_id.id, f.name, f.size, list(f.transmitters), f.cycle_time,
                       f.attributes.get("GenMsgSendType"), f.attributes.get("GenMsgTimeoutTime"),
                       signals))
    return [e.name for e in db.ecus], frames, said


class RoundTrip(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="nira_import_")
        self.addCleanup(shutil.rmtree, self.work)

    def round_trip(self, work, first_out, own):
        first = os.path.join(first_out, "can_com.dbc")
        result, oil = import_dbc(work, first, own)
        self.assertEqual(0, result.returncode, result.stderr)
        self.assertEqual([], warnings_of(result.stderr), "a DBC nira wrote converts without a warning")
        self.assertRegex(result.stderr, r"^nira-import: node `%s': \d+ frames and \d+ signals mapped, "
                                        r"0 frames and 0 signals left out\n$" % own)
        second = os.path.join(generate(work, oil, "again"), "can_com.dbc")
        before, after = database_view(first), database_view(second)
        self.assertEqual("", after[2], "canmatrix had something to say about the second DBC")
        self.assertEqual(before, after)

    def test_shipped_example(self):
        shutil.copy(os.path.join(SOURCE, "examples", "can_mw.oil"), self.work)
        self.round_trip(self.work, generate(self.work, "can_mw.oil"), "engine")

    def check_generated(self, config):
        work = tempfile.mkdtemp(dir=self.work)
        out = nira_dbc.run_nira(work, config.oil())
        if not any(i.received for i in config.ipdus):
            # The driver needs a frame to receive: refused, not written.
            result, oil = import_dbc(work, os.path.join(out, "can_com.dbc"), config.own)
            self.assertEqual(1, result.returncode)
            self.assertIn("receives no frame", result.stderr)
            self.assertFalse(os.path.exists(oil))
            return
        self.round_trip(work, out, config.own)

    def test_crafted_edges(self):
        self.check_generated(nira_dbc.crafted())

    def test_generated_configurations(self):
        for seed in range(16):
            with self.subTest(seed=seed):
                self.check_generated(nira_dbc.generated(seed, count=1 + seed % 7))

    def test_255_ipdus(self):
        self.check_generated(nira_dbc.generated(255, count=255))


# ---- foreign databases -----------------------------------------------------

NODES = ["ECU_A", "ECU_B", "ECU_C"]


def random_signal(rng, name, dbc_start, size, little, receivers):
    """A canmatrix signal placed by its DBC start bit, with a start value
    that fits (raw), scaled and signed at random."""
    signed = rng.random() < 0.4 and size > 1
    factor = rng.choice([Decimal(1), Decimal(1), Decimal("0.5"), Decimal("0.25"), Decimal(2)])
    offset = rng.choice([Decimal(0), Decimal(0), Decimal(-40), Decimal(10)])
    low, high = (-(1 << (size - 1)), (1 << (size - 1)) - 1) if signed else (0, (1 << size) - 1)
    raw = rng.choice([low, high, 0, rng.randint(low, high)])
    s = canmatrix.Signal(name, start_bit=0, size=size, is_little_endian=little, is_signed=signed,
                         factor=factor, offset=offset, receivers=list(receivers),
                         unit=rng.choice(["", "km/h", "degC"]))
    s.set_startbit(dbc_start, bitNumbering=1)
    s.initial_value = Decimal(raw) * factor + offset
    s.raw_start = raw
    return s


def dbc_bits(start, size, little):
    """The bits a signal covers, in DBC's numbering (bit b of byte n is
    8n + b): upwards for little-endian, downwards through each byte and on
    to the next byte's top bit for big-endian."""
    if little:
        return [start + k for k in range(size)]
    bits, bit = [], start
    for _ in range(size):
        bits.append(bit)
        bit = bit - 1 if bit % 8 else bit + 15
    return bits


def place_signals(rng, frame, prefix, length, used, receivers, count):
    """Up to `count` signals at random free places; answers the names of
    those the middleware cannot carry (little-endian across a byte)."""
    unmappable = set()
    for n in range(count):
        for _attempt in range(12):
            size = rng.choice([1, 3, 4, 8, 12, 16, 32])
            little = rng.random() < 0.5
            start = rng.randrange(length * 8)
            bits = dbc_bits(start, size, little)
            if all(0 <= b < length * 8 and b not in used for b in bits):
                break
        else:
            continue
        used.update(bits)
        name = "%s_S%d" % (prefix, n)
        frame.add_signal(random_signal(rng, name, start, size, little,
                                       rng.sample(receivers, rng.randint(1, len(receivers)))))
        if little and start // 8 != (start + size - 1) // 8:
            unmappable.add(name)
    return unmappable


def new_frame(rng, index, own, length):
    sender = own if index % 2 == 0 else rng.choice([n for n in NODES if n != own])
    return canmatrix.Frame("FRAME_%d" % index, arbitration_id=canmatrix.ArbitrationId(0x100 + index),
                           size=length, transmitters=[sender])


def random_frame(rng, index, own, length=None):
    length = length or rng.choice([1, 2, 4, 8, 8])
    frame = new_frame(rng, index, own, length)
    receivers = [n for n in NODES if n not in frame.transmitters]
    return frame, place_signals(rng, frame, "F%d" % index, length, set(), receivers, rng.randint(1, 6))


def multiplexed_frame(rng, index, own):
    """A frame whose first byte multiplexes one to three groups of signals."""
    frame = new_frame(rng, index, own, 8)
    receivers = [n for n in NODES if n not in frame.transmitters]
    little_mux = rng.random() < 0.5
    mux = canmatrix.Signal("F%d_MUX" % index, size=8, is_little_endian=little_mux, is_signed=False,
                           multiplex="Multiplexor", receivers=receivers)
    mux.set_startbit(0 if little_mux else 7, bitNumbering=1)
    frame.add_signal(mux)
    frame.is_complex_multiplexed = False
    unmappable = set()
    for value in rng.sample(range(256), rng.randint(1, 3)):
        group = canmatrix.Frame("group", size=8)
        unmappable |= place_signals(rng, group, "F%d_V%d" % (index, value), 8, set(range(8)),
                                    receivers, rng.randint(1, 4))
        for s in group.signals:
            s.multiplex, s.mux_val = value, value
            frame.add_signal(s)
    return frame, unmappable


def random_matrix(seed, own="ECU_A"):
    """A matrix for canmatrix to write, and what nira-import must leave out
    of it for `own`: frame names, and signal names of frames it keeps."""
    rng = random.Random(seed)
    db = canmatrix.CanMatrix()
    for node in NODES:
        db.add_ecu(canmatrix.Ecu(node))
    db.add_frame_defines("GenMsgCycleTime", "INT 0 65535")
    db.add_frame_defines("GenMsgSendType", 'ENUM "Cyclic","Spontaneous","CyclicAndSpontaneous","NoMsgSendType"')
    db.add_signal_defines("GenSigStartValue", "FLOAT -3.4E+038 3.4E+038")
    left_out_frames, left_out_signals = set(), set()
    for index in range(rng.randint(4, 12)):
        kind = rng.choice(["plain", "plain", "plain", "multiplexed", "extended", "long", "odd_mux"])
        if kind == "multiplexed":
            frame, unmappable = multiplexed_frame(rng, index, own)
        else:
            frame, unmappable = random_frame(rng, index, own, length=12 if kind == "long" else None)
        if kind == "extended":
            frame.arbitration_id = canmatrix.ArbitrationId(0x18FF0000 + index, extended=True)
        if kind == "long":
            frame.is_fd = True
        if kind == "odd_mux":
            # A multiplexer anywhere but the whole first byte.
            frame = new_frame(rng, index, own, 8)
            receivers = [n for n in NODES if n not in frame.transmitters]
            mux = canmatrix.Signal("F%d_MUX" % index, size=4, is_little_endian=True, is_signed=False,
                                   multiplex="Multiplexor", receivers=receivers)
            mux.set_startbit(rng.choice([0, 12, 56]), bitNumbering=1)
            frame.add_signal(mux)
            s = random_signal(rng, "F%d_M1" % index, 16, 8, True, receivers)
            s.multiplex, s.mux_val = 1, 1
            frame.add_signal(s)
            frame.is_complex_multiplexed = False
        if rng.random() < 0.6:
            frame.add_attribute("GenMsgCycleTime", str(rng.choice([10, 20, 50, 100, 25])))
            frame.add_attribute("GenMsgSendType", rng.choice(["Cyclic", "CyclicAndSpontaneous"]))
        db.add_frame(frame)
        involved = own in frame.transmitters or any(own in s.receivers for s in frame.signals)
        if not involved:
            continue
        only_multiplexer = kind == "multiplexed" and own not in frame.transmitters and not any(
            own in s.receivers for s in frame.signals if not s.is_multiplexer)
        if kind in ("extended", "long", "odd_mux") or only_multiplexer:
            left_out_frames.add(frame.name)
            continue
        left_out_signals |= unmappable
        carried = [s for s in frame.signals if s.name not in unmappable and not s.is_multiplexer]
        if not carried:
            left_out_frames.add(frame.name)
    return db, left_out_frames, left_out_signals


def written(db, path):
    out = io.BytesIO()
    dbc_format.dump(db, out)
    with open(path, "wb") as f:
        f.write(out.getvalue())


def oil_ipdus(oil_text):
    """(name, CANID, received, DATAID or None) of each IPDU, in order."""
    found = []
    for m in re.finditer(r"\tIPDU (\w+) \{\n(.*?)\n\t\};", oil_text, re.S):
        body = m.group(2)
        data_id = re.search(r"DATAID = (\d+)", body)
        found.append((m.group(1), int(re.search(r"CANID = 0x([0-9A-F]+)", body).group(1), 16),
                      "RECEIVED" in body, int(data_id.group(1)) if data_id else None))
    return found


class ForeignDatabases(unittest.TestCase):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="nira_import_")
        self.addCleanup(shutil.rmtree, self.work)

    def check_start_values(self, db_path, oil, out):
        """Decoding each IPDU's initial frame gives its signals' start values."""
        db, _ = nira_dbc.load_quietly(db_path)
        frames = {f.arbitration_id.id: f for f in db.frames if not f.arbitration_id.extended}
        with open(oil) as f:
            ipdus = oil_ipdus(f.read())
        received, sent = nira_dbc.table_frames(os.path.join(out, "can_com_table.c"))
        rows = {True: iter(received), False: iter(sent)}
        with open(oil) as f:
            text = f.read()
        for name, can_id, is_received, data_id in ipdus:
            frame = frames[can_id]
            decoded = frame.decode(bytes(next(rows[is_received])[:frame.size]))
            carried = re.findall(r"NETWORKMESSAGE NM_(\w+) \{ IPDU = %s;" % name, text)
            self.assertTrue(carried, name)
            for signal_name in carried:
                signal = frame.signal_by_name(signal_name)
                raw = (signal.initial_value - signal.offset) / signal.factor
                self.assertEqual(raw, decoded[signal_name].raw_value, signal_name)

    def test_random_matrices(self):
        checked = 0
        for seed in range(12):
            with self.subTest(seed=seed):
                work = tempfile.mkdtemp(dir=self.work)
                db, left_out_frames, left_out_signals = random_matrix(seed)
                path = os.path.join(work, "foreign.dbc")
                written(db, path)
                result, oil = import_dbc(work, path, "ECU_A")
                if result.returncode != 0:  # a node without a frame both ways is refused
                    self.assertRegex(result.stderr, r"(sends|receives) no frame")
                    continue
                warned_frames = set(re.findall(r"warning: frame `(\w+)' is left out", result.stderr))
                warned_signals = set(re.findall(r"warning: signal `(\w+)' of frame `\w+' is left out",
                                                result.stderr))
                self.assertEqual(left_out_frames, warned_frames, result.stderr)
                self.assertEqual(left_out_signals, warned_signals, result.stderr)
                for line in warnings_of(result.stderr):
                    self.assertRegex(line, r"^nira-import: %s:\d+: warning: " % re.escape(path))
                out = generate(work, oil)
                self.check_start_values(path, oil, out)
                checked += 1
        self.assertGreaterEqual(checked, 8, "too few matrices gave a configuration to check")


class ShippedDatabases(unittest.TestCase):
    """The DBC files canmatrix ships with its own tests."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="nira_import_")
        self.addCleanup(shutil.rmtree, self.work)

    def test_frame_decoding_database(self):
        path = os.path.join(CANMATRIX_TESTS, "tests", "test_frame_decoding.dbc")
        result, oil = import_dbc(self.work, path, "TEST_ECU")
        # The multiplexer lies in bits 53-55, three little-endian signals
        # cross a byte boundary, and the other node sends nothing: TEST_ECU
        # receives no frame, so its configuration cannot be made.
        self.assertEqual(["muxTestFrame"], re.findall(r"warning: frame `(\w+)' is left out", result.stderr))
        self.assertEqual(["floatSignal2", "secSig10", "secSig11"],
                         re.findall(r"signal `(\w+)' of frame", result.stderr))
        self.assertIn("node `CCL_TEST' is left out", result.stderr)
        self.assertEqual(1, result.returncode)
        self.assertIn("error: node `TEST_ECU' receives no frame", result.stderr)
        self.assertFalse(os.path.exists(oil))

    def test_j1939_database(self):
        # 29-bit identifiers and no node at all: read to the end, then refused.
        path = os.path.join(CANMATRIX_TESTS, "j1939.dbc")
        result, oil = import_dbc(self.work, path, "ANY")
        self.assertEqual(1, result.returncode)
        errors = [line for line in result.stderr.splitlines() if ": error: " in line]
        self.assertEqual(["nira-import: error: `%s' declares no node (BU_)" % path], errors)
        self.assertFalse(os.path.exists(oil))


if __name__ == "__main__":
    unittest.main()
