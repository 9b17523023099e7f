#!/usr/bin/env python3
"""One-time extraction of the English catalogue and the accessor key list from the product's text tables.

Usage: extract_catalogue.py TABLES KEYSET COMMERCE ACCESSORS CATALOGUE.json ACCESSORS.h

Each of the first four arguments is a line range FILE:FIRST:LAST of a Markdown document:
  TABLES     the English tables (rows "| `key` | "text" |" and the message-function table);
  KEYSET     the list of every key (a line starting "- The key set." followed by the backticked keys);
  COMMERCE   further English texts as lines "- `AppLocalizations.key`: "text".";
  ACCESSORS  the accessor lists by feature and the tables of parameterised and plural accessors.
CATALOGUE.json is written; texts that an existing CATALOGUE.json holds for keys the tables leave open are
kept, so hand-written texts survive a re-run. ACCESSORS.h receives the X-macro lists of the accessors.
"""

import json
import re
import sys

ROW = re.compile(r'^\| `([A-Za-z0-9_]+)` \| "(.*)" \|\s*$')
FUNCTION_ROW = re.compile(r'^\| `(m\w+)` \| `(\w+)` \| ([^|]+) \| (.+) \|\s*$')
ACCESSOR_TEXT = re.compile(r'^- `AppLocalizations\.(\w+)`: "(.*)"(?:\.| \(.*\)\.?)\s*$')
PARAM_ROW = re.compile(r'^\| `(\w+)` \| (whole number|text)[^|]*\| [^|]+\|\s*$')
PLURAL_ROW = re.compile(r'^\| `(\w+)` \| "1 [a-z]+ ago" \|')
KEY = re.compile(r'`([A-Za-z0-9_]+)`')
PLACEHOLDER = re.compile(r'<(n|label|amount|date)>')
CPP_KEYWORDS = {"delete", "protected"}


def line_range(text_range):
    path, first, last = text_range.rsplit(':', 2)
    lines = open(path, encoding='utf-8').read().splitlines()
    return lines[int(first) - 1:int(last)]


def humanise(key):
    words = re.sub(r'([a-z0-9])([A-Z])', r'\1 \2', key.replace('_', ' ')).split()
    text = ' '.join(words).lower()
    return text[:1].upper() + text[1:]


def function_entry(argument, template):
    kind = "int" if ("whole" in argument or "number" in argument) else "text"
    quoted = re.findall(r'"([^"]*)"', template)
    if len(quoted) == 2 and "when the number is 1" in template:
        return {"arg": "count", "forms": {"one": quoted[0], "other": PLACEHOLDER.sub('%1', quoted[1])}}
    return {"arg": kind, "text": PLACEHOLDER.sub('%1', quoted[0])}


def main(tables_range, keyset_range, commerce_range, accessors_range, catalogue_path, accessors_path):
    english = line_range(tables_range)
    contract = line_range(keyset_range)
    commerce = line_range(commerce_range)
    accessors = line_range(accessors_range)

    key_line = next(line for line in contract if line.startswith('- The key set.'))
    key_list = contract[contract.index(key_line) + 2]
    keys = KEY.findall(key_list)

    entries = {}
    for line in english:
        match = ROW.match(line)
        if match:
            entries[match.group(1)] = match.group(2).replace('\\n', '\n')
            continue
        match = FUNCTION_ROW.match(line)
        if match and match.group(2) in keys:
            entries[match.group(2)] = function_entry(match.group(3), match.group(4))

    conflicts = []
    for line in commerce:
        match = ACCESSOR_TEXT.match(line)
        if not match:
            continue
        key, text = match.group(1), match.group(2).replace('\\n', '\n')
        if key not in entries:
            entries[key] = text
        elif isinstance(entries[key], str) and entries[key] != text:
            conflicts.append(key)

    try:
        previous = json.load(open(catalogue_path, encoding='utf-8'))
    except FileNotFoundError:
        previous = {}

    catalogue = {}
    missing = []
    for key in keys:
        if key in entries:
            catalogue[key] = entries[key]
        elif key in previous:
            catalogue[key] = previous[key]
        else:
            catalogue[key] = humanise(key)
            missing.append(key)

    with open(catalogue_path, 'w', encoding='utf-8') as out:
        json.dump(catalogue, out, ensure_ascii=False, indent=1)
        out.write('\n')

    groups = []
    parameterised, plural = {}, set()
    for line in accessors:
        match = PARAM_ROW.match(line)
        if match:
            parameterised[match.group(1)] = 'INT' if match.group(2) == 'whole number' else 'TEXT'
        match = PLURAL_ROW.match(line)
        if match:
            plural.add(match.group(1))
        if line.startswith('- ') and re.match(r'^- [^`]+\(\d+\): `', line):
            title = line[2:line.index(' (')]
            groups.append((title, KEY.findall(line)))

    with open(accessors_path, 'w', encoding='utf-8') as out:
        out.write('#pragma once\n\n')
        out.write('// The message accessors by feature: X(kind, accessor name, key).\n')
        out.write('// Kinds: TEXT (no argument), TEXT_ARG (a text argument), INT_ARG (a whole number), PLURAL (a count).\n')
        out.write('// An accessor is named like its key; a key that is a C++ keyword gets a trailing underscore.\n\n')
        out.write('#define NELMO_ACCESSORS(X) \\\n')
        rows = []
        for title, group_keys in groups:
            rows.append(f'    /* {title} */ \\')
            for key in group_keys:
                kind = 'PLURAL' if key in plural else parameterised.get(key, 'TEXT')
                kind = {'INT': 'INT_ARG', 'TEXT': 'TEXT_ARG'}.get(kind, kind) if key in parameterised else kind
                name = key + '_' if key in CPP_KEYWORDS else key
                rows.append(f'    X({kind}, {name}, "{key}") \\')
        out.write('\n'.join(rows) + '\n')
        out.write('    /* end */\n')

    print(f'{len(catalogue)} keys written, {len(missing)} humanised', file=sys.stderr)
    if conflicts:
        print('differing texts: ' + ', '.join(conflicts), file=sys.stderr)
    print('humanised: ' + ', '.join(missing), file=sys.stderr)


if __name__ == '__main__':
    if len(sys.argv) != 7:
        sys.exit(__doc__)
    main(*sys.argv[1:])
