#!/usr/bin/env python3
"""Writes a GeoSite list (the protobuf GeoSiteList of GeoSite{country_code, repeated Domain{type, value}})
with one category, PRIVATE: the domain suffixes reserved for local networks and testing, which never
resolve on the public internet. The full category lists come from the core's own update."""

import argparse

from protobuf_wire import bytes_field, text_field, varint_field

# Domain.Type: a suffix match on whole labels ("RootDomain").
ROOT_DOMAIN = 2

PRIVATE_SUFFIXES = ("localhost", "local", "localdomain", "lan", "home.arpa", "internal", "test", "invalid")


def domain_message(suffix):
    return varint_field(1, ROOT_DOMAIN) + text_field(2, suffix)


def geosite_list(categories):
    out = bytearray()
    for code, suffixes in categories.items():
        entry = bytearray(text_field(1, code))
        for suffix in suffixes:
            entry += bytes_field(2, domain_message(suffix))
        out += bytes_field(1, bytes(entry))
    return bytes(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output")
    args = parser.parse_args()
    with open(args.output, "wb") as file:
        file.write(geosite_list({"PRIVATE": PRIVATE_SUFFIXES}))


if __name__ == "__main__":
    main()
