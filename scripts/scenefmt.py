#!/usr/bin/env python3
"""Formats scene and template files the way they are kept: one node per line, children indented below.

Usage: scripts/scenefmt.py FILE...   (rewrites each file in place)
"""
import json
import sys


def one_line(value):
    return json.dumps(value, ensure_ascii=False)


def node_text(node, indent):
    pad = " " * indent
    head = {k: v for k, v in node.items() if k != "children"}
    children = node.get("children")
    if not children:
        return pad + one_line(node)
    text = one_line(head)[:-1] + (", " if head else "") + '"children": [\n'
    text += ",\n".join(node_text(c, indent + 2) for c in children)
    return pad + text + "]}"


def file_text(doc):
    if "template" in doc and isinstance(doc["template"], dict):
        return '{"template":\n' + node_text(doc["template"], 1) + "\n}\n"
    if "roots" in doc:
        return '{"roots": [\n' + ",\n".join(node_text(r, 2) for r in doc["roots"]) + "\n]}\n"
    return json.dumps(doc, ensure_ascii=False, indent=2) + "\n"


def main(paths):
    for path in paths:
        with open(path, encoding="utf-8") as f:
            doc = json.load(f)
        text = file_text(doc)
        assert json.loads(text) == doc, path
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main(sys.argv[1:])
