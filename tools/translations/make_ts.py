#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the host's interface catalogues host/translations/plyvo_<lang>.ts.

The texts come from the component files and their scripts (qsTr,
QT_TR_NOOP, qsTranslate and QT_TRANSLATE_NOOP; the context is the file's
base name unless the call names one), the host's QML, the gallery fixtures,
the menu names of host/data/commands.json (context "HostCommands") and the
setting categories, labels, descriptions and choices of host/data/settings.json
(context "HostSettings") and the host's C++ notices: tr() and QT_TR_NOOP
texts of host/services and host/app, in the context of the class whose
member (or class body) holds the call, "X::tr" in context X, as lupdate
reads them; a text with a count (tr(text, comment, n)) is a plural entry.
The translations come from phrases.tsv next to this
script: one text a line, English, 简体中文 and 繁體中文 separated by tabs, with
"\\n" for a line break and "\\\\" for a backslash. A phrase also serves a
text that only differs from it by white space at either end (" Ready" uses
the phrase of "Ready"; the text's own spaces are kept). Texts without a
phrase are written as unfinished, so they show in English; --missing lists
them, and the suite runs lupdate over the sources to check that none is left.

Run it after adding texts; commit the .ts files with the script's output.
  python3 tools/translations/make_ts.py [--missing]
"""
import json
import os
import re
import sys
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LANGS = [("zh_CN", 1), ("zh_TW", 2)]
STRING = r'"((?:[^"\\]|\\.)*)"'
PATTERNS = [
    (re.compile(r'\bqsTr\(\s*' + STRING), None),
    (re.compile(r'\bQT_TR_NOOP\(\s*' + STRING), None),
    (re.compile(r'\bqsTranslate\(\s*' + STRING + r'\s*,\s*' + STRING), "ctx"),
    (re.compile(r'\bQT_TRANSLATE_NOOP\(\s*' + STRING + r'\s*,\s*' + STRING), "ctx"),
]


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            n = text[i + 1]
            out.append({"n": "\n", "t": "\t"}.get(n, n))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def qml_texts():
    found = {}
    folders = ["PlyvoUI/qml", "PlyvoUI/secondqml", "host/qml", "host/gallery"]
    for folder in folders:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if not name.endswith((".qml", ".js")):
                    continue
                context = os.path.splitext(name)[0]
                with open(os.path.join(base, name), encoding="utf-8") as f:
                    source = f.read()
                for pattern, kind in PATTERNS:
                    for m in pattern.finditer(source):
                        if kind == "ctx":
                            ctx, text = unescape(m.group(1)), unescape(m.group(2))
                        else:
                            ctx, text = context, unescape(m.group(1))
                        if text:
                            found.setdefault(ctx, [])
                            if text not in found[ctx]:
                                found[ctx].append(text)
    return found


CPP_FOLDERS = ["host/services", "host/app"]
CPP_STRING = re.compile(STRING)


def strip_comments(source):
    # Comments become spaces; strings and character literals are kept.
    out, i, n = [], 0, len(source)
    while i < n:
        c = source[i]
        if c in "\"'":
            j = i + 1
            while j < n and source[j] != c:
                j += 2 if source[j] == "\\" else 1
            out.append(source[i:j + 1])
            i = j + 1
        elif source.startswith("//", i):
            j = source.find("\n", i)
            i = n if j < 0 else j
        elif source.startswith("/*", i):
            j = source.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("".join("\n" if ch == "\n" else " " for ch in source[i:j]))
            i = j
        else:
            out.append(c)
            i += 1
    return "".join(out)


def literals(source, pos):
    """Adjacent string literals from pos on: (text, end) or (None, pos)."""
    text, end = None, pos
    while True:
        m = re.compile(r'\s*' + STRING).match(source, end)
        if not m:
            return text, end
        text = (text or "") + m.group(1)
        end = m.end()


CPP_CALL = re.compile(r'\b(?:(\w+)::)?(tr|QT_TR_NOOP)\s*\(')
CPP_CLASS = re.compile(r'^\s*(?:class|struct)\s+(\w+)\b[^;]*$')
CPP_MEMBER = re.compile(r'(\w+)::(~?\w+)\s*\(')


def cpp_texts():
    found, plural = {}, set()
    for folder in CPP_FOLDERS:
        for base, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                with open(os.path.join(base, name), encoding="utf-8") as f:
                    source = strip_comments(f.read())
                # The context of each line: the class whose body or member
                # definition it is in.
                starts, contexts, context = [], [], None
                offset = 0
                for line in source.split("\n"):
                    m = CPP_CLASS.match(line)
                    if m:
                        context = m.group(1)
                    elif line[:1].isalpha() or line[:1] == "~":
                        m = CPP_MEMBER.search(line)
                        if m and not line.rstrip().endswith(";"):
                            context = m.group(1)
                    starts.append(offset)
                    contexts.append(context)
                    offset += len(line) + 1
                for call in CPP_CALL.finditer(source):
                    text, end = literals(source, call.end())
                    if text is None:
                        continue
                    ctx = call.group(1)
                    if not ctx:
                        line = 0
                        while line + 1 < len(starts) and starts[line + 1] <= call.start():
                            line += 1
                        ctx = contexts[line]
                    if not ctx:
                        continue
                    text = unescape(text)
                    # A third argument is the count of a plural text.
                    rest = source[end:end + 80]
                    if call.group(2) == "tr" and re.match(r'\s*,[^,()]*,', rest):
                        plural.add((ctx, text))
                    found.setdefault(ctx, [])
                    if text not in found[ctx]:
                        found[ctx].append(text)
    return found, plural


def command_texts():
    with open(os.path.join(ROOT, "host/data/commands.json"), encoding="utf-8") as f:
        data = json.load(f)
    names = []

    def walk(entry):
        if entry.get("name") and entry["name"] not in names:
            names.append(entry["name"])
        for child in entry.get("submenu", []):
            walk(child)

    for menu in data.get("menus", []):
        if menu.get("name") and menu["name"] not in names:
            names.append(menu["name"])
        for c in menu.get("commands", []):
            walk(c)
    for c in data.get("contextMenu", []):
        walk(c)
    return {"HostCommands": names}


def setting_texts():
    with open(os.path.join(ROOT, "host/data/settings.json"), encoding="utf-8") as f:
        data = json.load(f)
    names = []

    def add(text):
        if isinstance(text, str) and text and text not in names:
            names.append(text)

    for c in data.get("classTypes", []):
        add(c)
    for s in data.get("settings", []):
        add(s.get("label"))
    for s in data.get("settings", []):
        add(s.get("description"))
    for s in data.get("settings", []):
        for option in s.get("options") or []:
            if isinstance(option, list) and len(option) == 2:
                add(option[1])
    return {"HostSettings": names}


def unescape_phrase(text):
    # Backslash-n is a line break, two backslashes are one.
    return "\\".join(part.replace("\\n", "\n") for part in text.split("\\\\"))


def phrases():
    table = {}
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "phrases.tsv"), encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                sys.exit("phrases.tsv: not three columns: " + line)
            key = unescape_phrase(parts[0])
            table[key] = [unescape_phrase(p) for p in parts[1:]]
    return table


def lookup(table, text):
    if text in table:
        return table[text]
    core = text.strip()
    if not core or core not in table:
        return None
    lead = text[:len(text) - len(text.lstrip())]
    trail = text[len(text.rstrip()):]
    return [(lead + t + trail) if t else t for t in table[core]]


def main():
    texts = qml_texts()
    texts.update(command_texts())
    texts.update(setting_texts())
    cpp, plural = cpp_texts()
    for ctx, items in cpp.items():
        texts.setdefault(ctx, [])
        texts[ctx] += [t for t in items if t not in texts[ctx]]
    table = phrases()
    missing = set()
    for lang, column in LANGS:
        out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
               '<TS version="2.1" language="%s">' % lang]
        for ctx in sorted(texts):
            out.append("<context>")
            out.append("    <name>%s</name>" % escape(ctx))
            for text in texts[ctx]:
                numerus = (ctx, text) in plural
                out.append('    <message numerus="yes">' if numerus else "    <message>")
                out.append("        <source>%s</source>" % escape(text))
                tr = lookup(table, text)
                if tr and tr[column - 1] and numerus:
                    # Chinese has a single plural form.
                    out.append("        <translation>")
                    out.append("            <numerusform>%s</numerusform>" % escape(tr[column - 1]))
                    out.append("        </translation>")
                elif tr and tr[column - 1]:
                    out.append("        <translation>%s</translation>" % escape(tr[column - 1]))
                else:
                    missing.add(text)
                    out.append('        <translation type="unfinished"></translation>')
                out.append("    </message>")
            out.append("</context>")
        out.append("</TS>")
        path = os.path.join(ROOT, "host/translations/plyvo_%s.ts" % lang)
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")
    total = sum(len(v) for v in texts.values())
    print("%d texts in %d contexts, %d without a phrase" % (total, len(texts), len(missing)))
    if "--missing" in sys.argv:
        for t in sorted(missing):
            print(t.replace("\n", "\\n"))


if __name__ == "__main__":
    main()
