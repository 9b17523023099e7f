"""Reads a MaxMind DB file: its metadata and every network its search tree maps to a record."""

METADATA_MARKER = b"\xab\xcd\xefMaxMind.com"
DATA_SECTION_SEPARATOR = 16


class Decoder:
    """Decodes the data section's self-describing values; pointers are relative to `base`."""

    def __init__(self, buffer, base):
        self.buffer = buffer
        self.base = base

    def decode(self, offset):
        """Gives (value, offset after the value)."""
        control = self.buffer[offset]
        offset += 1
        kind = control >> 5
        if kind == 1:
            return self._pointer(control, offset)
        if kind == 0:
            kind = 7 + self.buffer[offset]
            offset += 1
        size, offset = self._size(control, offset)
        if kind == 2:
            return self.buffer[offset:offset + size].decode("utf-8"), offset + size
        if kind == 4:
            return bytes(self.buffer[offset:offset + size]), offset + size
        if kind in (5, 6, 9, 10):
            return int.from_bytes(self.buffer[offset:offset + size], "big"), offset + size
        if kind == 8:
            return int.from_bytes(self.buffer[offset:offset + size], "big", signed=size == 4), offset + size
        if kind == 7:
            result = {}
            for _ in range(size):
                key, offset = self.decode(offset)
                result[key], offset = self.decode(offset)
            return result, offset
        if kind == 11:
            items = []
            for _ in range(size):
                item, offset = self.decode(offset)
                items.append(item)
            return items, offset
        if kind == 14:
            return size != 0, offset
        raise ValueError(f"unsupported data type {kind} at offset {offset}")

    def _size(self, control, offset):
        size = control & 0x1F
        if size < 29:
            return size, offset
        extra = size - 28
        value = int.from_bytes(self.buffer[offset:offset + extra], "big")
        return (29, 285, 65821)[extra - 1] + value, offset + extra

    def _pointer(self, control, offset):
        width = (control >> 3) & 0x3
        head = control & 0x7
        tail = int.from_bytes(self.buffer[offset:offset + width + 1], "big")
        target = ((head << 8 * (width + 1)) | tail if width < 3 else tail) + (0, 2048, 526336, 0)[width]
        value, _ = self.decode(self.base + target)
        return value, offset + width + 1


class MmdbReader:
    def __init__(self, path):
        with open(path, "rb") as file:
            self.buffer = file.read()
        start = self.buffer.rfind(METADATA_MARKER)
        if start < 0:
            raise ValueError(f"{path}: no MaxMind DB metadata")
        metadata_start = start + len(METADATA_MARKER)
        self.metadata, _ = Decoder(self.buffer, metadata_start).decode(metadata_start)
        self.node_count = self.metadata["node_count"]
        self.record_size = self.metadata["record_size"]
        self.node_bytes = self.record_size // 4
        tree_size = self.node_count * self.node_bytes
        self.data = Decoder(self.buffer, tree_size + DATA_SECTION_SEPARATOR)

    def _children(self, node):
        at = node * self.node_bytes
        raw = self.buffer[at:at + self.node_bytes]
        if self.record_size == 24:
            return int.from_bytes(raw[0:3], "big"), int.from_bytes(raw[3:6], "big")
        if self.record_size == 28:
            left = ((raw[3] & 0xF0) << 20) | int.from_bytes(raw[0:3], "big")
            right = ((raw[3] & 0x0F) << 24) | int.from_bytes(raw[4:7], "big")
            return left, right
        return int.from_bytes(raw[0:4], "big"), int.from_bytes(raw[4:8], "big")

    def _ipv4_start(self):
        node = 0
        for _ in range(96 if self.metadata["ip_version"] == 6 else 0):
            node = self._children(node)[0]
            if node >= self.node_count:
                return None
        return node

    def networks(self):
        """Yields (address, prefix length, record) for every mapped network: the address packed in 4 bytes for
        IPv4, in 16 for IPv6.

        The IPv4 space is reached once, under ::/96; the aliases a writer may add for it elsewhere in the
        tree (IPv4-mapped, 6to4) are skipped so no network is reported twice."""
        bits = 128 if self.metadata["ip_version"] == 6 else 32
        ipv4_start = self._ipv4_start()
        records = {}
        stack = [(0, 0, 0)]
        while stack:
            node, value, depth = stack.pop()
            if node > self.node_count:
                offset = node - self.node_count - DATA_SECTION_SEPARATOR
                if offset not in records:
                    records[offset] = self.data.decode(self.data.base + offset)[0]
                yield (*_network(value, depth, bits), records[offset])
                continue
            if node == self.node_count or (node == ipv4_start and bits == 128 and (depth != 96 or value != 0)):
                continue
            left, right = self._children(node)
            # Right first, so the networks come out in ascending address order.
            stack.append((right, value | (1 << (bits - depth - 1)), depth + 1))
            stack.append((left, value, depth + 1))


def _network(value, prefix, bits):
    if bits == 128 and value >> 32 == 0 and prefix >= 96:
        return value.to_bytes(4, "big"), prefix - 96
    return value.to_bytes(bits // 8, "big"), prefix
