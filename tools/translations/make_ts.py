#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the host's interface catalogues host/translations/plyvo_<lang>.ts.

The texts come from the component files and their scripts (qsTr,
QT_TR_NOOP, qsTranslate and QT_TRANSLATE_NOOP; the context is the file's
base name unless the call names one), the host's QML, the gallery fixtures,
the menu names of host/data/commands.json (context "HostCommands") and the
setting categories, labels, descriptions and choices of host/data/settings.json
(context "HostSettings"). The translations come from phrases.tsv next to this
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
    table = phrases()
    missing = set()
    for lang, column in LANGS:
        out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
               '<TS version="2.1" language="%s">' % lang]
        for ctx in sorted(texts):
            out.append("<context>")
            out.append("    <name>%s</name>" % escape(ctx))
            for text in texts[ctx]:
                out.append("    <message>")
                out.append("        <source>%s</source>" % escape(text))
                tr = lookup(table, text)
                if tr and tr[column - 1]:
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
