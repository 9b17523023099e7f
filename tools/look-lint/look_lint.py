#!/usr/bin/env python3
"""Keeps the QML files on the theme's scales.

Usage: look_lint.py [--root DIR] [--allow FILE]

Reports, as FILE:LINE: message, in every QML file under DIR/src and DIR/tools/kit-gallery (DIR: the
project):
  - a colour literal: a "#rgb"/"#rrggbb"/"#aarrggbb" string, a named colour string ("white"; "transparent"
    is no colour and stays), or Qt.rgba/rgb/hsla/hsva/hsl with literal numbers only: colours come from
    Theme (its scheme or Theme.palette);
  - a bare duration: a number in a `duration:` (or `...Duration:`) binding; Theme.motion names the
    shared ones and a file names its own in a readonly property. 0 (no motion) and factors (`* 0.3`) stay;
  - a bare spacing or corner radius (`spacing: 6`, `radius: 10`; 0 stays) beyond the allow-list, which
    holds today's remaining ones as lines "FILE KIND COUNT" (KIND spacing or radius). A file over its
    count fails, and so does one under it, so the list shrinks as literals move onto Theme.space,
    Theme.radius or a named property;
  - a writable property of a list of values (`property list<string> names`): given as an initial
    property through createObject, as the overlays open pages and sheets, Qt 6.4 sets it to an empty
    list, so a page would depend on how it is opened; such a property is a `var` holding an array.
The exit code is 1 when anything is reported.
"""

import argparse
import collections
import os
import re
import sys

NAMED_COLOURS = {
    'aliceblue', 'antiquewhite', 'aqua', 'aquamarine', 'azure', 'beige', 'bisque', 'black', 'blanchedalmond',
    'blue', 'blueviolet', 'brown', 'burlywood', 'cadetblue', 'chartreuse', 'chocolate', 'coral',
    'cornflowerblue', 'cornsilk', 'crimson', 'cyan', 'darkblue', 'darkcyan', 'darkgoldenrod', 'darkgray',
    'darkgreen', 'darkgrey', 'darkkhaki', 'darkmagenta', 'darkolivegreen', 'darkorange', 'darkorchid',
    'darkred', 'darksalmon', 'darkseagreen', 'darkslateblue', 'darkslategray', 'darkslategrey',
    'darkturquoise', 'darkviolet', 'deeppink', 'deepskyblue', 'dimgray', 'dimgrey', 'dodgerblue',
    'firebrick', 'floralwhite', 'forestgreen', 'fuchsia', 'gainsboro', 'ghostwhite', 'gold', 'goldenrod',
    'gray', 'green', 'greenyellow', 'grey', 'honeydew', 'hotpink', 'indianred', 'indigo', 'ivory', 'khaki',
    'lavender', 'lavenderblush', 'lawngreen', 'lemonchiffon', 'lightblue', 'lightcoral', 'lightcyan',
    'lightgoldenrodyellow', 'lightgray', 'lightgreen', 'lightgrey', 'lightpink', 'lightsalmon',
    'lightseagreen', 'lightskyblue', 'lightslategray', 'lightslategrey', 'lightsteelblue', 'lightyellow',
    'lime', 'limegreen', 'linen', 'magenta', 'maroon', 'mediumaquamarine', 'mediumblue', 'mediumorchid',
    'mediumpurple', 'mediumseagreen', 'mediumslateblue', 'mediumspringgreen', 'mediumturquoise',
    'mediumvioletred', 'midnightblue', 'mintcream', 'mistyrose', 'moccasin', 'navajowhite', 'navy',
    'oldlace', 'olive', 'olivedrab', 'orange', 'orangered', 'orchid', 'palegoldenrod', 'palegreen',
    'paleturquoise', 'palevioletred', 'papayawhip', 'peachpuff', 'peru', 'pink', 'plum', 'powderblue',
    'purple', 'red', 'rosybrown', 'royalblue', 'saddlebrown', 'salmon', 'sandybrown', 'seagreen',
    'seashell', 'sienna', 'silver', 'skyblue', 'slateblue', 'slategray', 'slategrey', 'snow', 'springgreen',
    'steelblue', 'tan', 'teal', 'thistle', 'tomato', 'turquoise', 'violet', 'wheat', 'white', 'whitesmoke',
    'yellow', 'yellowgreen',
}
STRING = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'')
HEX_COLOUR = re.compile(r'#(?:[0-9a-fA-F]{3,4}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8})')
COLOUR_CALL = re.compile(r'\bQt\.(?:rgba|rgb|hsla|hsva|hsl)\(([^()]*)\)')
NUMBER = r'-?(?:\d+\.?\d*|\.\d+)'
LITERAL_ARGUMENTS = re.compile(rf'\s*{NUMBER}\s*(?:,\s*{NUMBER}\s*)*')
DECLARATION = re.compile(r'\bproperty\s+[\w<>.]+\s+\w+\s*:')
DURATION = re.compile(r'(?<![\w.])(?:\w+\.)*(\w*[dD]uration)\s*:\s*([^;}]*)')
NUMBER_TOKEN = re.compile(r'(?<![\w.])(\d+\.?\d*|\.\d+)(?![\w.])')
SIZE = re.compile(r'(?<![\w.])(?:\w+\.)*(spacing|rowSpacing|columnSpacing|radius)\s*:\s*(-?\d+\.?\d*)\s*(?:[;}]|$)')
VALUE_LIST = re.compile(r'^\s*(?:required\s+|default\s+)*property\s+list<(?:string|int|real|double|bool|url|'
                        r'date|var|color|point|size|rect|font)>\s+(\w+)')
SIZE_KINDS = {'spacing': 'spacing', 'rowSpacing': 'spacing', 'columnSpacing': 'spacing', 'radius': 'radius'}


def code_lines(text):
    """Each line with its comments blanked out and its strings kept: (number, code, strings)."""
    in_block = False
    for number, line in enumerate(text.splitlines(), 1):
        code, strings, at = [], [], 0
        while at < len(line):
            if in_block:
                end = line.find('*/', at)
                if end < 0:
                    at = len(line)
                    continue
                in_block, at = False, end + 2
                continue
            if line.startswith('//', at):
                break
            if line.startswith('/*', at):
                in_block, at = True, at + 2
                continue
            string = STRING.match(line, at)
            if string:
                strings.append(string.group(0)[1:-1])
                code.append('""')
                at = string.end()
                continue
            code.append(line[at])
            at += 1
        yield number, ''.join(code), strings


def colour_findings(code, strings):
    for text in strings:
        if HEX_COLOUR.fullmatch(text) or text.lower() in NAMED_COLOURS:
            yield f'colour literal "{text}": take it from Theme (Theme.palette for a fixed colour)'
    for call in COLOUR_CALL.finditer(code):
        if LITERAL_ARGUMENTS.fullmatch(call.group(1)):
            yield f'colour literal {call.group(0)}: take it from Theme (Theme.palette for a fixed colour)'


def duration_findings(code):
    if DECLARATION.search(code):
        return
    for binding in DURATION.finditer(code):
        value = binding.group(2)
        for number in NUMBER_TOKEN.finditer(value):
            factor = value[:number.start()].rstrip().endswith(('*', '/'))
            if float(number.group(1)) != 0 and not factor:
                yield (f'bare duration {number.group(1)} in {binding.group(1)}: use Theme.motion or a '
                       'named readonly property of the file')


def qml_files(root):
    for top in ('src', os.path.join('tools', 'kit-gallery')):
        for folder, folders, names in os.walk(os.path.join(root, top)):
            folders.sort()
            for name in sorted(names):
                if name.endswith('.qml'):
                    yield os.path.join(folder, name)


def read_allowed(path):
    allowed = {}
    if path and os.path.exists(path):
        with open(path, encoding='utf-8') as lines:
            for line in lines:
                line = line.split('#', 1)[0].strip()
                if line:
                    file, kind, count = line.split()
                    allowed[(file, kind)] = int(count)
    return allowed


def lint(root, allowed):
    findings = []
    sizes = collections.defaultdict(list)
    for path in qml_files(root):
        file = os.path.relpath(path, root).replace(os.sep, '/')
        with open(path, encoding='utf-8') as source:
            text = source.read()
        for number, code, strings in code_lines(text):
            for message in colour_findings(code, strings):
                findings.append(f'{file}:{number}: {message}')
            for message in duration_findings(code):
                findings.append(f'{file}:{number}: {message}')
            if (value_list := VALUE_LIST.match(code)):
                findings.append(f'{file}:{number}: list of values in property {value_list.group(1)}: an '
                                'initial value given through createObject is lost; declare it var')
            if DECLARATION.search(code):
                continue
            for size in SIZE.finditer(code):
                if float(size.group(2)) != 0:
                    sizes[(file, SIZE_KINDS[size.group(1)])].append((number, size.group(2)))
    for key in sorted(set(sizes) | set(allowed)):
        file, kind = key
        found, limit = sizes.get(key, []), allowed.get(key, 0)
        scale = 'Theme.space' if kind == 'spacing' else 'Theme.radius'
        if len(found) > limit:
            for number, value in found:
                findings.append(f'{file}:{number}: bare {kind} {value} ({len(found)} in the file, '
                                f'{limit} allowed): use {scale} or a named readonly property of the file')
        elif len(found) < limit:
            findings.append(f'{file}: {len(found)} bare {kind} left, the allow-list says {limit}: lower '
                            'its entry')
    return findings


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--root', default=os.path.dirname(os.path.dirname(here)))
    parser.add_argument('--allow', default=os.path.join(here, 'bare_sizes.txt'))
    arguments = parser.parse_args()
    findings = lint(arguments.root, read_allowed(arguments.allow))
    for finding in findings:
        print(finding)
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
