#!/usr/bin/env python3
"""Writes a copy of a TrueType/OpenType font whose family is named anew.

The interface asks for its fonts by the family names it has always used ("Twemoji", "JetBrainsMono"),
and the desktop's font matching only finds a family by the name inside the font. So the build gives the
bundled Debian fonts those names: the family (name ids 1 and 16), the full name (4) and the PostScript
name (6) are rewritten; the style, the weight and every other table stay as they are.

usage: rename_font_family.py <input font> <output font> <family>
"""
import struct
import sys

FAMILY, FULL_NAME, POSTSCRIPT_NAME, TYPOGRAPHIC_FAMILY = 1, 4, 6, 16
SUBFAMILY, TYPOGRAPHIC_SUBFAMILY = 2, 17


def decode(platform, data):
    return data.decode('mac_roman') if platform == 1 else data.decode('utf-16-be')


def encode(platform, text):
    return text.encode('mac_roman') if platform == 1 else text.encode('utf-16-be')


def checksum(data):
    padded = data + b'\0' * (-len(data) % 4)
    return sum(struct.unpack('>%dI' % (len(padded) // 4), padded)) & 0xFFFFFFFF


def read_tables(font):
    count = struct.unpack('>H', font[4:6])[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack('>4sIII', font[12 + 16 * i:28 + 16 * i])
        tables[tag] = font[offset:offset + length]
    return font[:4], tables


def renamed_name_table(table, family):
    _, count, storage = struct.unpack('>HHH', table[:6])
    records = [struct.unpack('>HHHHHH', table[6 + 12 * i:18 + 12 * i]) for i in range(count)]
    texts = {}
    for platform, encoding, language, name_id, length, offset in records:
        start = storage + offset
        texts[(platform, encoding, language, name_id)] = decode(platform, table[start:start + length])

    def style(platform, encoding, language):
        key = (platform, encoding, language)
        return texts.get(key + (TYPOGRAPHIC_SUBFAMILY,)) or texts.get(key + (SUBFAMILY,)) or 'Regular'

    out_records, strings = [], b''
    for platform, encoding, language, name_id, _, _ in records:
        text = texts[(platform, encoding, language, name_id)]
        if name_id in (FAMILY, TYPOGRAPHIC_FAMILY):
            text = family
        elif name_id == FULL_NAME:
            weight = style(platform, encoding, language)
            text = family if weight == 'Regular' else family + ' ' + weight
        elif name_id == POSTSCRIPT_NAME:
            text = (family + '-' + style(platform, encoding, language)).replace(' ', '')
        data = encode(platform, text)
        out_records.append(struct.pack('>HHHHHH', platform, encoding, language, name_id, len(data), len(strings)))
        strings += data
    header = struct.pack('>HHH', 0, len(out_records), 6 + 12 * len(out_records))
    return header + b''.join(out_records) + strings


def write_font(version, tables):
    tags = sorted(tables)
    count = len(tags)
    power = 1 << (count.bit_length() - 1)
    directory = version + struct.pack('>HHHH', count, power * 16, power.bit_length() - 1, count * 16 - power * 16)
    offset = len(directory) + 16 * count
    records, body = b'', b''
    for tag in tags:
        data = tables[tag]
        if tag == b'head':
            data = data[:8] + b'\0\0\0\0' + data[12:]
        records += struct.pack('>4sIII', tag, checksum(data), offset + len(body), len(data))
        body += data + b'\0' * (-len(data) % 4)
    font = bytearray(directory + records + body)
    head = font.find(b'head', 12)
    head_offset = struct.unpack('>I', font[head + 8:head + 12])[0]
    struct.pack_into('>I', font, head_offset + 8, (0xB1B0AFBA - checksum(bytes(font))) & 0xFFFFFFFF)
    return bytes(font)


def main():
    source, target, family = sys.argv[1:4]
    with open(source, 'rb') as f:
        version, tables = read_tables(f.read())
    tables[b'name'] = renamed_name_table(tables[b'name'], family)
    with open(target, 'wb') as f:
        f.write(write_font(version, tables))


if __name__ == '__main__':
    main()
