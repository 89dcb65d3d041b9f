"""can_com.dbc read back by canmatrix, a CAN library we did not write.

Each case runs the built nira with -dbc, loads can_com.dbc with Debian's
python3-canmatrix and checks it against the configuration: every frame's
identifier and length, the senders, and that decoding each IPDU's initial
frame, as can_com_table.c holds it, gives every MESSAGE its INITIALVALUE.
The load must leave no trace in canmatrix's log: a file the library has to
guess about is a file other tools may read differently.

The configurations come from a small generator below (both message formats,
CAN-IDs shared by data-ID IPDUs, signals across byte boundaries, 1-bit and
32-bit messages, up to 255 IPDUs) and from the shipped example.

Run by CTest with /usr/bin/python3 (Debian's canmatrix serves that Python);
NIRA_BINARY and NIRA_SOURCE_DIR name the program and the source tree. A
missing canmatrix fails the import, so the test fails rather than skips.
"""

import contextlib
import io
import logging
import os
import random
import re
import shutil
import subprocess
import tempfile
import unittest

import canmatrix.formats.dbc as dbc_format

NIRA = os.environ.get("NIRA_BINARY", "nira")
SOURCE = os.environ.get("NIRA_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(SOURCE, "data")


# ---- configurations -------------------------------------------------------

class Message:
    def __init__(self, name, bit, size, value):
        self.name, self.bit, self.size, self.value = name, bit, size, value


class Ipdu:
    """One IPDU with its messages; data_id None means MESSAGEFORMAT = CANID."""

    def __init__(self, name, can_id, size_in_bits, received, messages, data_id=None,
                 mode="DIRECT", period=0):
        self.name, self.can_id, self.size_in_bits = name, can_id, size_in_bits
        self.received, self.messages, self.data_id = received, messages, data_id
        self.mode, self.period = mode, period

    @property
    def byte_count(self):
        return (self.size_in_bits + 7) // 8


class Config:
    """Nodes (the first is the own node; the others own a received CAN-ID
    each) and IPDUs in declaration order."""

    def __init__(self, ipdus, owners):
        self.ipdus = ipdus
        self.own = "own_node"
        self.owners = owners  # node name -> the received CAN-ID it sends

    def oil(self):
        sent = [i for i in self.ipdus if not i.received]
        lines = ['#include "implementation.oil"', "", "CPU ecu {",
                 "\tCANCOMMON common { MAINCYCLE = 10; };",
                 "\tCANNODE %s { NODEID = 0; OWNNODE = TRUE { OWNCANID = %d; }; };"
                 % (self.own, sent[0].can_id)]
        for n, (node, can_id) in enumerate(self.owners.items(), start=1):
            lines.append("\tCANNODE %s { NODEID = %d; OWNNODE = FALSE { MAINUSECANID = %d; }; };"
                         % (node, n, can_id))
        lines.append("\tCANCOM com { };")
        for ipdu in self.ipdus:
            lines += ipdu_oil(ipdu)
        lines.append("};")
        return "\n".join(lines) + "\n"


def ipdu_oil(ipdu):
    if ipdu.received:
        property_text = "RECEIVED { TIMEOUT = 100; }"
    elif ipdu.mode == "DIRECT":
        property_text = "SENT { TRANSMISSIONMODE = DIRECT { }; }"
    else:
        property_text = "SENT { TRANSMISSIONMODE = %s { TIMEPERIOD = %d; }; }" % (ipdu.mode, ipdu.period)
    fmt = "CANID" if ipdu.data_id is None else "DATA { DATAID = %d; }" % ipdu.data_id
    lines = ["\tIPDU %s { SIZEINBITS = %d; IPDUPROPERTY = %s; CANID = %d; MESSAGEFORMAT = %s; };"
             % (ipdu.name, ipdu.size_in_bits, property_text, ipdu.can_id, fmt)]
    direction = "RECEIVE" if ipdu.received else "SEND"
    for m in ipdu.messages:
        lines.append("\tNETWORKMESSAGE NM_%s { IPDU = %s; BITPOSITION = %d; };" % (m.name, ipdu.name, m.bit))
        lines.append("\tMESSAGE %s { MESSAGEPROPERTY = %s; MESSAGESIZE = %d; INITIALVALUE = %d; "
                     "NETWORKMESSAGE = NM_%s; };" % (m.name, direction, m.size, m.value, m.name))
    return lines


def random_messages(rng, ipdu_name, first_bit, size_in_bits, budget):
    """Non-overlapping messages from first_bit, at most `budget` of them."""
    messages, bit = [], first_bit
    while bit < size_in_bits and len(messages) < budget:
        bit += rng.choice([0, 0, 1, 3])  # gaps, so reserved bits lie between
        room = size_in_bits - bit
        if room <= 0:
            break
        size = min(room, rng.choice([1, 1, 4, 7, 8, 12, 16, 20, 32]))
        value = rng.randrange(1 << min(size, 32))
        messages.append(Message("%s_S%d" % (ipdu_name, len(messages)), bit, size, value))
        bit += size
    return messages


def generated(seed, count, message_budget=255):
    """`count` IPDUs of both formats and directions, data-ID ones sharing
    CAN-IDs, with at most `message_budget` messages in all (the object
    numbering stops at 255 of a kind)."""
    rng = random.Random(seed)
    ipdus, can_ids, next_id = [], [], 0x100
    shared = {}  # CAN-ID -> data IDs used
    per_ipdu = max(1, message_budget // count)
    for n in range(count):
        name = "IP%03d" % n
        data_format = rng.random() < 0.5
        if data_format and shared and rng.random() < 0.5:
            can_id = rng.choice(sorted(shared))
        else:
            can_id, next_id = next_id, next_id + 1
            if data_format:
                shared[can_id] = set()
        data_id = None
        if data_format:
            free = [d for d in range(256) if d not in shared[can_id]]
            data_id = rng.choice([free[0], free[-1], rng.choice(free)])  # 0 and 255 come up
            shared[can_id].add(data_id)
        size_in_bits = rng.choice([9, 12, 16, 33, 40, 64]) if data_format else rng.choice([1, 8, 12, 33, 64])
        first = 8 if data_format else 0
        messages = random_messages(rng, name, first, size_in_bits, min(per_ipdu, message_budget))
        if not messages:  # every IPDU carries at least one message
            messages = [Message(name + "_S0", first, 1, 1)]
        message_budget -= len(messages)
        received = n > 0 and rng.random() < 0.4  # the first is sent: the own node's CAN-ID
        mode = rng.choice(["DIRECT", "PERIODIC", "MIXED", "MIXEDEXT"])
        ipdus.append(Ipdu(name, can_id, size_in_bits, received, messages, data_id, mode,
                          rng.choice([10, 20, 100, 1000])))
        can_ids.append(can_id)
    received_ids = []
    for ipdu in ipdus:
        if ipdu.received and ipdu.can_id not in received_ids:
            received_ids.append(ipdu.can_id)
    # Every other node owns a received CAN-ID; one received CAN-ID stays
    # without a node when there are two or more.
    owners = {"node_%d" % k: can_id for k, can_id in enumerate(received_ids[:-1] or received_ids)}
    return Config(ipdus, owners)


def crafted():
    """The cases that matter by hand: 1-bit and 32-bit messages, fields that
    cross bytes, a CAN-ID shared by three data-ID IPDUs of both directions,
    data IDs 0 and 255, and a received frame that no node owns."""
    ipdus = [
        Ipdu("STATUS", 0x210, 64, False, [Message("SPEED", 8, 16, 800), Message("RUN", 24, 1, 1),
                                          Message("ODO", 25, 32, 0x80000001)],
             data_id=0, mode="PERIODIC", period=100),
        Ipdu("EVENT", 0x210, 32, False, [Message("FAULT", 12, 12, 0xABC)], data_id=255),
        Ipdu("ECHO", 0x210, 16, True, [Message("ECHO_BIT", 15, 1, 1)], data_id=7),
        Ipdu("DIAG", 0x211, 16, False, [Message("OIL", 3, 10, 0x3FF)], mode="MIXED", period=500),
        Ipdu("BRAKE", 0x220, 12, True, [Message("PRESSURE", 0, 11, 1234), Message("PEDAL", 11, 1, 1)]),
        Ipdu("ONE_BIT", 0x230, 1, True, [Message("FLAG", 0, 1, 1)]),
        Ipdu("WIDE", 0x240, 64, True, [Message("HIGH", 0, 32, 0x89ABCDEF), Message("LOW", 32, 32, 1)]),
    ]
    return Config(ipdus, {"brake_node": 0x220, "wide_node": 0x240})


# ---- running nira and reading its files ----------------------------------

def run_nira(work, oil_text, module="-indirectnm_cancom", source_name="config.oil"):
    with open(os.path.join(work, source_name), "w") as f:
        f.write(oil_text)
    result = subprocess.run([NIRA, "-withoutinfo", "-I", DATA, "-n", "out", "-dbc", module, source_name],
                            cwd=work, capture_output=True, text=True, errors="replace")
    if result.returncode != 0:
        raise AssertionError("nira failed (%d): %s" % (result.returncode, result.stderr))
    return os.path.join(work, "out")


def table_frames(table_c):
    """The initial frames of can_com_table.c: (received rows, sent rows),
    each a list of byte lists in row order."""
    with open(table_c, "rb") as f:
        text = f.read().decode("cp932")
    frames = {}
    for table in ("CANRCVDATA_TABLE", "CANSNDDATA_TABLE"):
        body = re.search(table + r"\[[^\]]*\] = \{\n(.*?)\n\};", text, re.S).group(1)
        rows = re.findall(r"\{ (0x[0-9a-f]+(?:, 0x[0-9a-f]+)*) \}\n\t\}", body)
        frames[table] = [[int(b, 16) for b in row.split(", ")] for row in rows]
    return frames["CANRCVDATA_TABLE"], frames["CANSNDDATA_TABLE"]


def load_quietly(path):
    """The database and everything canmatrix said while loading it (log
    records of any level, and what its parser prints on a bad line)."""
    records = io.StringIO()
    handler = logging.StreamHandler(records)
    root = logging.getLogger()
    old_level = root.level
    root.addHandler(handler)
    root.setLevel(logging.DEBUG)
    printed = io.StringIO()
    try:
        with contextlib.redirect_stdout(printed), open(path, "rb") as f:
            db = dbc_format.load(f)
    finally:
        root.removeHandler(handler)
        root.setLevel(old_level)
    return db, records.getvalue() + printed.getvalue()


def attached_initial_frames(config, table_c):
    """Each IPDU with its initial frame, matched by the table rows' order
    (received and sent IPDUs are numbered apart in declaration order)."""
    received, sent = table_frames(table_c)
    rows = {True: iter(received), False: iter(sent)}
    return [(ipdu, next(rows[ipdu.received])) for ipdu in config.ipdus]


class DbcChecks:
    """Checks shared by the configurations; `config` knows what nira was given."""

    def check_database(self, config, out):
        db, said = load_quietly(os.path.join(out, "can_com.dbc"))
        self.assertEqual("", said, "canmatrix had something to say about can_com.dbc")
        frames = {f.arbitration_id.id: f for f in db.frames}

        by_id = {}
        for ipdu in config.ipdus:
            by_id.setdefault(ipdu.can_id, []).append(ipdu)
        self.assertEqual(list(by_id), [f.arbitration_id.id for f in db.frames],
                         "one message per CAN-ID, in the order the CAN-IDs first appear")
        self.assertEqual([config.own] + list(config.owners), [e.name for e in db.ecus])

        for can_id, ipdus in by_id.items():
            frame = frames[can_id]
            self.assertFalse(frame.arbitration_id.extended)
            self.assertEqual(max(i.byte_count for i in ipdus), frame.size, "DLC of %#x" % can_id)
            self.assertEqual(ipdus[0].name, frame.name)
            self.assertEqual(expected_transmitters(config, ipdus), frame.transmitters, frame.name)

        for ipdu, initial in attached_initial_frames(config, os.path.join(out, "can_com_table.c")):
            frame = frames[ipdu.can_id]
            decoded = frame.decode(bytes(initial[:frame.size]))
            wanted = {m.name: m.value & ((1 << m.size) - 1) for m in ipdu.messages}
            if ipdu.data_id is not None:
                self.assertEqual(ipdu.data_id, decoded.pop("DATAID").raw_value, ipdu.name)
            got = {name: signal.raw_value for name, signal in decoded.items()}
            self.assertEqual(wanted, got, "decoding the initial frame of " + ipdu.name)
            for m in ipdu.messages:
                signal = frame.signal_by_name(m.name)
                self.assertEqual(wanted[m.name], signal.initial_value, "GenSigStartValue of " + m.name)
                self.assertEqual((1 << m.size) - 1, signal.max, m.name)
                self.assertFalse(signal.is_little_endian, m.name)
                receivers = [config.own] if ipdu.received else list(config.owners)
                self.assertEqual(receivers, signal.receivers, m.name)


def expected_transmitters(config, ipdus):
    senders = []
    for ipdu in ipdus:
        if not ipdu.received:
            sender = config.own
        else:
            sender = next((n for n, c in config.owners.items() if c == ipdu.can_id), None)
        if sender and sender not in senders:
            senders.append(sender)
    return senders


class GeneratedConfigurations(unittest.TestCase, DbcChecks):
    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="nira_dbc_")

    def tearDown(self):
        shutil.rmtree(self.work)

    def check(self, config):
        work = tempfile.mkdtemp(dir=self.work)
        self.check_database(config, run_nira(work, config.oil()))

    def test_crafted_edges(self):
        self.check(crafted())

    def test_generated_small_configurations(self):
        for seed in range(12):
            with self.subTest(seed=seed):
                self.check(generated(seed, count=1 + seed % 6))

    def test_255_ipdus(self):
        config = generated(255, count=255)
        self.assertEqual(255, len(config.ipdus))
        self.assertTrue(any(i.data_id is None for i in config.ipdus))
        self.assertTrue(len({i.can_id for i in config.ipdus}) < 255, "some CAN-IDs are shared")
        self.check(config)

    def test_crafted_attributes(self):
        # The traffic of a CAN-ID: CAN-ID 0x210 carries a 100 ms frame and
        # one sent on change; 0x211 is MIXED every 500 ms.
        work = tempfile.mkdtemp(dir=self.work)
        db, _ = load_quietly(os.path.join(run_nira(work, crafted().oil()), "can_com.dbc"))
        frames = {f.arbitration_id.id: f for f in db.frames}
        self.assertEqual(100, frames[0x210].cycle_time)
        self.assertEqual("CyclicAndSpontaneous", frames[0x210].attributes["GenMsgSendType"])
        self.assertEqual(500, frames[0x211].cycle_time)
        self.assertEqual(0, frames[0x220].cycle_time)
        self.assertEqual("100", frames[0x220].attributes["GenMsgTimeoutTime"])
        self.assertNotIn("GenMsgSendType", frames[0x220].attributes)
        self.assertIn("data ID 7: IPDU ECHO", frames[0x210].comment)


class ShippedExample(unittest.TestCase, DbcChecks):
    def test_can_mw_example(self):
        work = tempfile.mkdtemp(prefix="nira_dbc_")
        self.addCleanup(shutil.rmtree, work)
        with open(os.path.join(SOURCE, "examples", "can_mw.oil")) as f:
            out = run_nira(work, f.read(), module="-indirectnm_canmw", source_name="can_mw.oil")
        # The example as a configuration the checks understand.
        config = Config([
            Ipdu("ENGINE_STATUS", 0x210, 64, False, [Message("ENGINE_SPEED", 8, 16, 800),
                                                     Message("COOLANT_TEMP", 24, 8, 40),
                                                     Message("ENGINE_RUNNING", 32, 1, 0)], data_id=1),
            Ipdu("ENGINE_EVENT", 0x210, 32, False, [Message("FAULT_CODE", 12, 12, 0xABC)], data_id=2),
            Ipdu("ENGINE_DIAG", 0x211, 16, False, [Message("OIL_PRESSURE", 3, 10, 0x3FF)]),
            Ipdu("BRAKE_STATUS", 0x220, 16, True, [Message("BRAKE_PRESSURE", 0, 12, 0),
                                                   Message("BRAKE_PEDAL", 12, 1, 0)]),
            Ipdu("DASH_REQUEST", 0x230, 32, True, [Message("DISPLAY_MODE", 8, 4, 1),
                                                   Message("DISPLAY_LEVEL", 12, 8, 0x80)], data_id=0x10),
        ], {"brake": 0x220, "dashboard": 0x230})
        config.own = "engine"
        self.check_database(config, out)


if __name__ == "__main__":
    unittest.main()
