#!/usr/bin/python3
"""Waits until every path given is in the accessibility tree of a running
application, as a screen reader would walk it, and prints what it found.

Usage: atspi_find.py APPLICATION SECONDS PATH...
A path is steps joined by " > ", each "role:name" (role or name "*" for any, a name
ending in "*" for any that begins so; a step ending in "[focused]" only where
it has the keyboard focus) found among the descendants of the
step before; the first step among the
application's own. Exits 1 naming the first path still missing at the end.
"""
import sys
import time

import pyatspi


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def descendants(node, depth=12):
    if depth == 0:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child, depth - 1)


def matches(node, step):
    focused = step.endswith("[focused]")
    if focused:
        step = step[: -len("[focused]")]
        if not node.getState().contains(pyatspi.STATE_FOCUSED):
            return False
    role, _, name = step.partition(":")
    if role != "*" and node.getRoleName() != role:
        return False
    if name.endswith("*"):
        return node.name.startswith(name[:-1])
    return node.name == name


def find(app, path):
    node = app
    for step in path.split(" > "):
        node = next((d for d in descendants(node) if matches(d, step)), None)
        if node is None:
            return None
    return node


def describe(node):
    text = f"{node.getRoleName()}:{node.name}"
    try:
        value = node.queryValue()
        text += f" value {value.currentValue:g} of {value.minimumValue:g}..{value.maximumValue:g}"
    except NotImplementedError:
        pass
    if node.description:
        text += f" ({node.description})"
    return text


def main():
    app_name, seconds, paths = sys.argv[1], float(sys.argv[2]), sys.argv[3:]
    deadline = time.monotonic() + seconds
    while True:
        app = application(app_name)
        found = [find(app, path) if app else None for path in paths]
        if all(found) or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    for path, node in zip(paths, found):
        if node is None:
            print(f"missing: {path}")
            return 1
        print(f"found: {path} -> {describe(node)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
