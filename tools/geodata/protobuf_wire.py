"""The few pieces of the protocol buffers wire format that the geo data files need."""

LENGTH_DELIMITED = 2
VARINT = 0


def varint(value):
    out = bytearray()
    while True:
        byte = value & 0x7F
        value >>= 7
        if value:
            out.append(byte | 0x80)
        else:
            out.append(byte)
            return bytes(out)


def varint_field(number, value):
    return varint(number << 3 | VARINT) + varint(value)


def bytes_field(number, payload):
    return varint(number << 3 | LENGTH_DELIMITED) + varint(len(payload)) + payload


def text_field(number, text):
    return bytes_field(number, text.encode("utf-8"))
