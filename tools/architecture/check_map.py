#!/usr/bin/env python3
"""Keeps ARCHITECTURE.md true to the tree it maps.

The map's section "## Layers and folders" is the one statement of the layer order: each "### " heading
opens a layer, top first, and each line "- `src/...`: ..." under it puts that folder in the layer. The
check reports, one line each:
  - a folder under src/ without its line, or with two;
  - a path the map names (in backticks or as a link target) that does not exist;
  - an #include from a folder to a folder of a higher layer;
  - a folder built into another library than the one its layer heading names (src/CMakeLists.txt's
    `nelmo_layer(<library> FOLDERS ...)` calls), or a heading naming a library the build does not make;
  - a map longer than the words a newcomer reads in ten minutes.
It exits 1 when it reports anything.

Usage: check_map.py [--root DIR]   (DIR holds ARCHITECTURE.md and src/; the default is this checkout)
"""

import glob
import os
import re
import sys

from check_run import run_check

MAP_FILE = "ARCHITECTURE.md"
LAYER_SECTION = "## Layers and folders"
MAX_WORDS = 2000
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c")

FOLDER_LINE = re.compile(r"^- `(src(?:/[^`]*)?)`")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
# A backticked token that reads as a path of this tree: under a top folder, or a file at the root.
PATH_TOKEN = re.compile(r"^(?:(?:src|tests|tools|docs|bench|scripts|cmake|\.ci)(?:/[^\s`]*)?|[\w.-]+\.md)$")
BACKTICKED = re.compile(r"`([^`]+)`")
LINK_TARGET = re.compile(r"\]\(([^)\s]+)\)")
BUILD_FILE = "src/CMakeLists.txt"
LAYER_LIBRARY = re.compile(r"nelmo_layer\((\w+)\s+FOLDERS\s+([^)]*)\)")
HEADING_LIBRARY = re.compile(r"`(\w+)`")


def read_layers(map_text):
    """{folder: (layer index, layer title)} and the problems of the section itself. A heading may name
    the library its folders build, in backticks."""
    layers, problems = {}, []
    in_section, index, title = False, -1, ""
    for line in map_text.splitlines():
        if line.startswith("## "):
            in_section = line.strip() == LAYER_SECTION
            continue
        if not in_section:
            continue
        if line.startswith("### "):
            index, title = index + 1, line[4:].strip()
            continue
        match = FOLDER_LINE.match(line)
        if not match:
            continue
        folder = match.group(1).rstrip("/")
        if index < 0:
            problems.append(f"folder line before any layer heading: {folder}")
        elif folder in layers:
            problems.append(f"folder with two lines: {folder}")
        else:
            layers[folder] = (index, title)
    if index < 0:
        problems.append(f'no layer section: the map needs "{LAYER_SECTION}" with "### " layer headings')
    return layers, problems


def heading_libraries(map_text):
    """{layer title: library named in its heading}."""
    return {line[4:].strip(): match.group(1) for line in section_lines(map_text) if line.startswith("### ")
            for match in [HEADING_LIBRARY.search(line)] if match}


def section_lines(map_text):
    in_section = False
    for line in map_text.splitlines():
        if line.startswith("## "):
            in_section = line.strip() == LAYER_SECTION
        elif in_section:
            yield line


def built_libraries(root):
    """{folder under src: library} from the build's layer calls; None when the tree has no build file."""
    path = os.path.join(root, BUILD_FILE)
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as build_file:
        calls = LAYER_LIBRARY.findall(build_file.read())
    return {f"src/{folder}": library for library, folders in calls for folder in folders.split()}


def library_mismatches(root, map_text, layers):
    built = built_libraries(root)
    if built is None:
        return []
    named = heading_libraries(map_text)
    problems = [f'the layer "{title}" names {library}, which {BUILD_FILE} does not make'
                for title, library in named.items() if library not in built.values()]
    for folder, (_, title) in layers.items():
        top = "/".join(folder.split("/")[:2])
        if top in built and title in named and built[top] != named[title]:
            problems.append(f'build library: {folder} is built into {built[top]}, but its layer "{title}" '
                            f"names {named[title]}")
    return problems


def source_folders(root):
    folders = []
    for directory, subdirectories, _ in os.walk(os.path.join(root, "src")):
        subdirectories.sort()
        folders.append(os.path.relpath(directory, root).replace(os.sep, "/"))
    return folders


def named_paths(map_text):
    paths = [token for token in BACKTICKED.findall(map_text) if PATH_TOKEN.match(token)]
    paths += [target for target in LINK_TARGET.findall(map_text) if "://" not in target]
    # A link may point into a file; a placeholder such as tests/<folder> names no one path.
    return [path.split("#")[0] for path in paths if path.split("#")[0] and "<" not in path]


def path_exists(root, path):
    full = os.path.join(root, path)
    return bool(glob.glob(full)) if "*" in path else os.path.exists(full)


def included_folder(root, including_folder, include):
    """The folder of the included file: includes are written from src/, or beside the including file."""
    for base in (os.path.join(root, "src"), os.path.join(root, including_folder)):
        target = os.path.normpath(os.path.join(base, include))
        if os.path.isfile(target):
            return os.path.relpath(os.path.dirname(target), root).replace(os.sep, "/")
    return None


def upward_includes(root, layers):
    problems = []
    for folder in source_folders(root):
        if folder not in layers:
            continue
        for name in sorted(os.listdir(os.path.join(root, folder))):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = f"{folder}/{name}"
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                for number, line in enumerate(source, 1):
                    match = INCLUDE.match(line)
                    target = match and included_folder(root, folder, match.group(1))
                    if not target or target not in layers:
                        continue
                    (own, own_title), (other, other_title) = layers[folder], layers[target]
                    if other < own:
                        problems.append(
                            f"upward include: {path}:{number} includes {match.group(1)} "
                            f'({target} is in the layer "{other_title}", above {folder} in "{own_title}")')
    return problems


def check(root):
    with open(os.path.join(root, MAP_FILE), encoding="utf-8") as map_file:
        map_text = map_file.read()
    layers, problems = read_layers(map_text)
    problems += [f"missing folder line: {folder}" for folder in source_folders(root) if folder not in layers]
    problems += [f"no such path: {path}" for path in dict.fromkeys(named_paths(map_text))
                 if not path_exists(root, path)]
    problems += upward_includes(root, layers)
    problems += library_mismatches(root, map_text, layers)
    words = len(map_text.split())
    if words > MAX_WORDS:
        problems.append(f"the map has {words} words, more than {MAX_WORDS}: move detail into docs/")
    return problems


def main():
    return run_check(check, __doc__, lambda count: f"{MAP_FILE}: {count} problem(s)")


if __name__ == "__main__":
    sys.exit(main())
