#!/usr/bin/env python3
"""Keeps the names the documentation gives in backticks true to the code.

Reads every backticked token of docs/*.md and ARCHITECTURE.md and, when it reads as a name of the code,
reports it unless the tree has it:
  - a type, written in CamelCase (`ProfilesViewModel`), or a function or member, written in camelCase
    (`runInBackground`), with `::` (`Database::restore`) or with a call's parentheses (`tapOn()`,
    `toJson(r)`): every name it joins with `::` or `.` must be a word of some source, script or build file;
  - a file or path (`store.h`, `src/ui/kit`, `ui/home/HomeFrame.qml`): it must be a file or folder of the
    tree, named from the root, from src/ or tests/ (as includes write it), or, for a bare source file
    name, anywhere. A `*` matches as in a glob, and a path may leave out its file's suffix.
Names of Qt and of the standard library are not the tree's own and pass; so do placeholders such as
`tests/<folder>` and paths that start outside the tree (a build's, the user's home).
It exits 1 when it reports anything, one line per name: the doc, its line and the name.

Usage: check_doc_names.py [--root DIR]   (DIR holds ARCHITECTURE.md, docs/ and the code; the default is this
checkout)
"""

import fnmatch
import os
import re
import sys

from check_run import run_check

CODE_FOLDERS = ("src", "tests", "tools", "bench", "scripts", "cmake")
# Folders whose files a doc may name but whose words are no code.
NAMED_FOLDERS = CODE_FOLDERS + ("docs",)
CODE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".qml", ".js", ".mjs", ".py", ".sh", ".cmake", ".txt", ".json")
ROOT_FILES = ("CMakeLists.txt", "ARCHITECTURE.md", "README.md")
# A bare file name is taken for one of the tree's only with a suffix of source; data files named alone
# (`config.yaml`, `desktop_proxy_saved.json`) are mostly those a running program writes.
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".qml", ".js", ".mjs", ".py", ".sh", ".cmake", ".md")
DATA_SUFFIXES = (".json", ".yaml", ".txt", ".map", ".svg", ".png", ".ttf", ".sock")
# Folders a path may be written from: the root, and the include roots of the sources and the tests.
PATH_BASES = ("", "src", "tests")

BACKTICKED = re.compile(r"`([^`\n]+)`")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
CAMEL_TYPE = re.compile(r"[A-Z][a-z0-9]+[A-Z][A-Za-z0-9]*")
CAMEL_MEMBER = re.compile(r"[a-z][a-z0-9]*[A-Z][A-Za-z0-9]*")
IDENTIFIER = r"[A-Za-z_][A-Za-z0-9_]*"
QUALIFIED = re.compile(rf"{IDENTIFIER}(?:(?:::|\.){IDENTIFIER})*")
# A template's arguments (`AsyncValue<T>`, `fromJson<ProxiesData>(value)`): the name is the template's.
TEMPLATE_ARGUMENTS = re.compile(r"(?<=[A-Za-z0-9_])<[^<>/]*>(?=$|\(|::)")
CALL = re.compile(rf"({QUALIFIED.pattern})\(.*\)")
# Every part of a path holds a letter: `kwriteconfig5/6` names two programs, not a path.
PATH = re.compile(r"[\w.*-]*[A-Za-z][\w.*-]*(?:/[\w.*-]*[A-Za-z][\w.*-]*)*/?")
# Not the tree's own: Qt's classes, modules and macros, the standard library, the coroutine library.
FOREIGN = re.compile(r"^(?:Q[A-Z]|Qt[A-Z.]|Qt\d|QCoro|std::|Q_|qml)")


def doc_files(root):
    docs = os.path.join(root, "docs")
    names = sorted(name for name in os.listdir(docs) if name.endswith(".md")) if os.path.isdir(docs) else []
    return [os.path.join("docs", name) for name in names] + ["ARCHITECTURE.md"]


def tree_files(root):
    for name in ROOT_FILES:
        if os.path.isfile(os.path.join(root, name)):
            yield name
    for folder in NAMED_FOLDERS:
        for directory, subdirectories, files in os.walk(os.path.join(root, folder)):
            subdirectories.sort()
            for name in sorted(files):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def tree_index(root):
    """The words of the code and the relative paths of its files and folders."""
    words, paths = set(), set()
    for path in tree_files(root):
        paths.add(path)
        parts = path.split("/")
        paths.update("/".join(parts[:end]) for end in range(1, len(parts)))
        if path.split("/")[0] in CODE_FOLDERS + ROOT_FILES and path.endswith(CODE_SUFFIXES):
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                words.update(WORD.findall(source.read()))
    return words, paths


def kind_of(token, paths):
    """"name" for a code name, "path" for a file or folder, None for anything else."""
    token = TEMPLATE_ARGUMENTS.sub("", token)
    if FOREIGN.match(token) or token.startswith("_") or "<" in token or "..." in token:
        return None
    if PATH.fullmatch(token) and ("/" in token or token.endswith(DATA_SUFFIXES + SOURCE_SUFFIXES)):
        return "path" if is_tree_path(token, paths) else None
    if CALL.fullmatch(token) or (QUALIFIED.fullmatch(token) and "::" in token):
        return "name"
    if CAMEL_TYPE.fullmatch(token) or CAMEL_MEMBER.fullmatch(token):
        return "name"
    # A member reached with a dot (`Theme.palette`, `store.logsProvider`), not a word with a full stop.
    if QUALIFIED.fullmatch(token) and "." in token:
        parts = token.split(".")
        if parts[0][0].isupper() or any(CAMEL_MEMBER.fullmatch(part) for part in parts):
            return "name"
    return None


def is_tree_path(token, paths):
    if "/" in token:
        # A path is the tree's when it starts where the tree's paths start; others (`bin/nelmo.map`,
        # `profiles/providers/`) lie in a build or in the user's home.
        first = token.split("/")[0]
        return any((f"{base}/{first}" if base else first) in paths for base in PATH_BASES)
    # A bare pattern (`ui_*.h`) names a kind of file, not one.
    return token.endswith(SOURCE_SUFFIXES) and "*" not in token


def name_exists(token, words):
    token = TEMPLATE_ARGUMENTS.sub("", token)
    call = CALL.fullmatch(token)
    name = call.group(1) if call else token
    return all(FOREIGN.match(part) or part in words for part in re.split(r"::|\.", name))


def path_exists(token, paths):
    token = token.rstrip("/")
    if "/" not in token:
        return any(path.rsplit("/", 1)[-1] == token for path in paths)
    # A path without its suffix names a source and its header, or a test by its file (`support/wait`).
    patterns = [f"{base}/{token}" if base else token for base in PATH_BASES]
    patterns += [f"{pattern}.*" for pattern in patterns]
    return any(fnmatch.fnmatchcase(path, pattern) for pattern in patterns for path in paths)


def check(root):
    words, paths = tree_index(root)
    problems = []
    for doc in doc_files(root):
        with open(os.path.join(root, doc), encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                for token in dict.fromkeys(BACKTICKED.findall(line)):
                    kind = kind_of(token.strip(), paths)
                    if kind == "name" and not name_exists(token.strip(), words):
                        problems.append(f"{doc}:{number}: no such name in the code: `{token}`")
                    elif kind == "path" and not path_exists(token.strip(), paths):
                        problems.append(f"{doc}:{number}: no such file or folder: `{token}`")
    return problems


def main():
    return run_check(check, __doc__, lambda count: f"docs: {count} name(s) the code lacks")


if __name__ == "__main__":
    sys.exit(main())
