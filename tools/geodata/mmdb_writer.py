"""Writes a MaxMind DB file (format 2.0) with an IPv6 search tree in which IPv4 lies under ::/96."""

import os
import time

from mmdb_reader import DATA_SECTION_SEPARATOR, METADATA_MARKER

EMPTY = -1
IPV4_DEPTH = 96


def _control(kind, size):
    """The control bytes of a value of `kind` holding `size` bytes or entries."""
    head = bytearray()
    if kind <= 7:
        first = kind << 5
    else:
        first = 0
        head.append(kind - 7)
    if size < 29:
        return bytes([first | size]) + head
    if size < 285:
        return bytes([first | 29]) + head + bytes([size - 29])
    if size < 65821:
        return bytes([first | 30]) + head + (size - 285).to_bytes(2, "big")
    return bytes([first | 31]) + head + (size - 65821).to_bytes(3, "big")


def encode_text(text):
    raw = text.encode("utf-8")
    return _control(2, len(raw)) + raw


def encode_unsigned(value, kind):
    """`kind` 5 is uint16, 6 uint32, 9 uint64; leading zero bytes are left out."""
    raw = value.to_bytes((value.bit_length() + 7) // 8, "big")
    return _control(kind, len(raw)) + raw


def encode_pointer(offset):
    if offset < 2048:
        return bytes([0x20 | offset >> 8, offset & 0xFF])
    if offset < 526336:
        value = offset - 2048
        return bytes([0x28 | value >> 16]) + (value & 0xFFFF).to_bytes(2, "big")
    if offset < 134744064:
        value = offset - 526336
        return bytes([0x30 | value >> 24]) + (value & 0xFFFFFF).to_bytes(3, "big")
    return bytes([0x38]) + offset.to_bytes(4, "big")


def encode_map(entries):
    """`entries` are already encoded (key, value) byte pairs."""
    return _control(7, len(entries)) + b"".join(key + value for key, value in entries)


def encode_array(items):
    return _control(11, len(items)) + b"".join(items)


class MmdbWriter:
    def __init__(self):
        self.left = [EMPTY]
        self.right = [EMPTY]
        self.data = bytearray()
        self.shared_texts = {}
        self.ipv4_root = self._walk_to_ipv4_root()

    def add_data(self, encoded):
        """Appends one encoded value to the data section; gives its offset for `insert` and pointers."""
        offset = len(self.data)
        self.data += encoded
        return offset

    def shared_text(self, text):
        """A pointer to `text`, stored once: map keys repeated in every record take two bytes each."""
        if text not in self.shared_texts:
            self.shared_texts[text] = encode_pointer(self.add_data(encode_text(text)))
        return self.shared_texts[text]

    def insert(self, address, prefix, data_offset):
        """Maps the network `address`/`prefix` (an IPv4 network when `address` is 4 bytes long) to the
        value at `data_offset`. Networks must not overlap."""
        value = int.from_bytes(address, "big")
        bits = len(address) * 8
        node = self.ipv4_root if bits == 32 else 0
        for depth in range(prefix):
            branch = self.right if (value >> (bits - depth - 1)) & 1 else self.left
            child = branch[node]
            if depth == prefix - 1:
                if child != EMPTY:
                    raise ValueError(f"{address.hex()}/{prefix} overlaps a network already mapped")
                branch[node] = -2 - data_offset
            elif child == EMPTY:
                branch[node] = self._new_node()
                node = branch[node]
            elif child < EMPTY:
                raise ValueError(f"{address.hex()}/{prefix} lies inside a network already mapped")
            else:
                node = child

    def write(self, path, database_type, description):
        node_count = len(self.left)
        record_size = next(size for size in (24, 28, 32)
                           if node_count + DATA_SECTION_SEPARATOR + len(self.data) < 1 << size)

        def record(child):
            if child == EMPTY:
                return node_count
            if child < EMPTY:
                return node_count + DATA_SECTION_SEPARATOR + (-2 - child)
            return child

        tree = bytearray()
        for left, right in zip(self.left, self.right):
            tree += _node_bytes(record(left), record(right), record_size)
        metadata = encode_map([
            (encode_text("binary_format_major_version"), encode_unsigned(2, 5)),
            (encode_text("binary_format_minor_version"), encode_unsigned(0, 5)),
            (encode_text("build_epoch"), encode_unsigned(_build_epoch(), 9)),
            (encode_text("database_type"), encode_text(database_type)),
            (encode_text("description"), encode_map([(encode_text("en"), encode_text(description))])),
            (encode_text("ip_version"), encode_unsigned(6, 5)),
            (encode_text("languages"), encode_array([encode_text("en")])),
            (encode_text("node_count"), encode_unsigned(node_count, 6)),
            (encode_text("record_size"), encode_unsigned(record_size, 5)),
        ])
        with open(path, "wb") as file:
            file.write(tree)
            file.write(bytes(DATA_SECTION_SEPARATOR))
            file.write(self.data)
            file.write(METADATA_MARKER)
            file.write(metadata)

    def _new_node(self):
        self.left.append(EMPTY)
        self.right.append(EMPTY)
        return len(self.left) - 1

    def _walk_to_ipv4_root(self):
        node = 0
        for _ in range(IPV4_DEPTH):
            self.left[node] = self._new_node()
            node = self.left[node]
        return node


def _build_epoch():
    # The reproducible-builds convention: the same inputs give the same file when the date is pinned.
    return int(os.environ.get("SOURCE_DATE_EPOCH", time.time()))


def _node_bytes(left, right, record_size):
    if record_size == 24:
        return left.to_bytes(3, "big") + right.to_bytes(3, "big")
    if record_size == 28:
        middle = (left >> 24 & 0x0F) << 4 | right >> 24 & 0x0F
        return (left & 0xFFFFFF).to_bytes(3, "big") + bytes([middle]) + (right & 0xFFFFFF).to_bytes(3, "big")
    return left.to_bytes(4, "big") + right.to_bytes(4, "big")
