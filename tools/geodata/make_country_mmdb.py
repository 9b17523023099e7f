#!/usr/bin/env python3
"""Rewrites a MaxMind DB country database whose records are {country_code} into the layout of MaxMind's
own country database, {country: {iso_code}}, which is what readers of that format look up."""

import argparse

from mmdb_reader import MmdbReader
from mmdb_writer import MmdbWriter, encode_map, encode_text


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("mmdb")
    parser.add_argument("--output", required=True)
    parser.add_argument("--description", required=True, help="where the data comes from")
    args = parser.parse_args()
    writer = MmdbWriter()
    records = {}
    for address, prefix, record in MmdbReader(args.mmdb).networks():
        code = record.get("country_code") if isinstance(record, dict) else None
        if not code:
            continue
        code = code.upper()
        if code not in records:
            country = encode_map([(writer.shared_text("iso_code"), encode_text(code))])
            records[code] = writer.add_data(encode_map([(writer.shared_text("country"), country)]))
        writer.insert(address, prefix, records[code])
    writer.write(args.output, "GeoLite2-Country", args.description)


if __name__ == "__main__":
    main()
