#!/usr/bin/env python3
"""Writes a GeoIP list (the protobuf GeoIPList of GeoIP{country_code, repeated CIDR{ip, prefix}}) holding
every network of a MaxMind DB country database, one entry per upper-case country code."""

import argparse
import collections

from mmdb_reader import MmdbReader
from protobuf_wire import bytes_field, text_field, varint_field


def cidr_message(address, prefix):
    return bytes_field(1, address) + varint_field(2, prefix)


def geoip_list(networks_by_country):
    out = bytearray()
    for code in sorted(networks_by_country):
        entry = bytearray(text_field(1, code))
        for address, prefix in networks_by_country[code]:
            entry += bytes_field(2, cidr_message(address, prefix))
        out += bytes_field(1, bytes(entry))
    return bytes(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("mmdb", help="country database whose records carry country_code")
    parser.add_argument("output")
    args = parser.parse_args()
    networks_by_country = collections.defaultdict(list)
    for address, prefix, record in MmdbReader(args.mmdb).networks():
        code = record.get("country_code") if isinstance(record, dict) else None
        if code:
            networks_by_country[code.upper()].append((address, prefix))
    with open(args.output, "wb") as file:
        file.write(geoip_list(networks_by_country))


if __name__ == "__main__":
    main()
