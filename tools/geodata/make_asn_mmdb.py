#!/usr/bin/env python3
"""Writes an autonomous-system database in the layout of MaxMind's ASN database (records of
autonomous_system_number and autonomous_system_organization) from CSV files of address ranges:
first address, last address, AS number, organisation."""

import argparse
import csv
import ipaddress

from mmdb_writer import MmdbWriter, encode_map, encode_text, encode_unsigned


def range_to_networks(start, end, bits):
    """The fewest aligned networks covering the addresses start..end of a `bits`-wide address space, as
    (packed address, prefix length)."""
    while start <= end:
        size = (start & -start).bit_length() - 1 if start else bits
        while start + (1 << size) - 1 > end:
            size -= 1
        yield start.to_bytes(bits // 8, "big"), bits - size
        start += 1 << size


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("csv", nargs="+", help="range files, IPv4 or IPv6")
    parser.add_argument("--output", required=True)
    parser.add_argument("--description", required=True, help="where the data comes from")
    args = parser.parse_args()
    writer = MmdbWriter()
    records = {}
    for path in args.csv:
        # The ranges come sorted but a few overlap their predecessor: the earlier range keeps the addresses
        # they share, as a lookup can give only one answer.
        covered_to = -1
        with open(path, newline="", encoding="utf-8") as file:
            for first_text, last_text, number, organisation in csv.reader(file):
                first, last = ipaddress.ip_address(first_text), ipaddress.ip_address(last_text)
                start = max(int(first), covered_to + 1)
                if start > int(last):
                    continue
                covered_to = int(last)
                key = (int(number), organisation)
                if key not in records:
                    records[key] = writer.add_data(encode_map([
                        (writer.shared_text("autonomous_system_number"), encode_unsigned(key[0], 6)),
                        (writer.shared_text("autonomous_system_organization"), encode_text(organisation)),
                    ]))
                for address, prefix in range_to_networks(start, int(last), first.max_prefixlen):
                    writer.insert(address, prefix, records[key])
    writer.write(args.output, "GeoLite2-ASN", args.description)


if __name__ == "__main__":
    main()
