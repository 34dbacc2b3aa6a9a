#!/usr/bin/env python3
"""Writes the English of i18n/english.py into i18n/tallvik_en.ts (after update-translations.sh).
A text without English stays unfinished, so the translation check names it."""
import html
import re
import sys
from pathlib import Path

top = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(top / "i18n"))
from english import ENGLISH, SAME  # noqa: E402

ts_path = Path(sys.argv[1]) if len(sys.argv) > 1 else top / "i18n" / "tallvik_en.ts"
ts = ts_path.read_text(encoding="utf-8")


def plain(xml):
    xml = re.sub(r'<byte value="x([0-9a-fA-F]+)"/>', lambda m: chr(int(m.group(1), 16)), xml)
    return html.unescape(xml)


def escaped(text):
    out = html.escape(text, quote=True).replace("&#x27;", "&apos;")
    return out.replace("\r", '<byte value="xd"/>')


missing = []


def fill_context(match):
    block = match.group(0)
    name = re.search(r"<name>(.*?)</name>", block).group(1)
    table = ENGLISH.get(name.removeprefix("tallvik::"), {})

    def fill_message(m):
        source = plain(m.group(2))
        english = table.get(source)
        if english is SAME:
            english = source
        if english is None:
            missing.append(f"{name}: {source!r}")
            return m.group(0)
        return f"{m.group(1)}<translation>{escaped(english)}</translation>"

    return re.sub(r"(<source>(.*?)</source>\s*(?:<comment>.*?</comment>\s*)?)<translation[^>]*?(?:/>|>.*?</translation>)",
                  fill_message, block, flags=re.S)


ts = re.sub(r"<context>.*?</context>", fill_context, ts, flags=re.S)
ts_path.write_text(ts, encoding="utf-8")
for line in missing:
    print("no English:", line, file=sys.stderr)
sys.exit(1 if missing else 0)
