#!/usr/bin/env python3
"""The local server's reach over the client's messages, and the runs' path to them.

  push_check.py --root <checkout> [--allowed <list>] [--report]

Reads the client's production sources (src/, without tests, test helpers, the local server, the
sweeps' library and the wire schema's own folder) and the local server (its scripts under
testdata/server and its code under src/devserver), and fails (exit 1, one line per finding) on
  - push:    a server message class that a production handler takes (a method or function with
             a `const pbproto::<Class>&` parameter, the class's name ending in "Notify") and that
             no script sends ("message": "<Class>", in an answer or a cue) and no code of the
             local server names;
  - request: a request class that production code sends (names `pbproto::<Class>`, ending in
             "Request") and that no script answers ("request": "<Class>") and no code of the
             local server names;
  - call:    a call in the sweeps' library (src/game/sweep) or the tour (apps/*/DemoScript*)
             of a method that a NET_PROTO_EVENTS list registers as a message handler: the runs
             take pushes from the local server through the dispatcher, never by a handler call;
  - open:    a call in the tour (apps/*/DemoScript*) that opens a screen itself (`OpenDialog<...>`)
             or clicks an entry's handler (`OnClicked(`): the tour opens a screen by a tap on its
             entry, as the player does;
and on an allowed entry that matches no finding, so that the allowed list only shrinks.

The allowed list holds one finding per line, "<kind> <subject>: <reason>" (push and request
subjects are class names), with '#' comments. A handler call or a screen the tour opens itself has
no allowed entry: the list refuses the kinds "call" and "open", so that every push the runs need
comes from a script and every screen the tour shows from its entry.
With --report it prints every finding and allowed entry and exits 0.
"""
import argparse
import json
import os
import re
import sys

HANDLER_PARAM = re.compile(r"\(\s*const\s+pbproto::(\w+Notify)\s*&")
REQUEST_NAME = re.compile(r"\bpbproto::(\w+Request)\b")
EVENTS_LIST = re.compile(r"NET_PROTO_EVENTS\s*\((.*?)\)\s*(?:\n|$)", re.S)
EVENTS_METHOD = re.compile(r"&[\w:]*::(\w+)")
SKIPPED_DIRS = ("src/devserver", "src/game/sweep", "src/net/messages")
TOUR_OPENS = re.compile(r"\b(OpenDialog)\s*<|(?:\.|->)\s*(OnClicked)\s*\(")


def source_files(root, top):
    for folder, dirs, files in os.walk(os.path.join(root, top)):
        dirs.sort()
        for name in sorted(files):
            if name.endswith((".cpp", ".h")):
                yield os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/")


def is_production(path):
    if path.endswith("Test.cpp") or "/testing/" in path:
        return False
    return not any(path == d or path.startswith(d + "/") for d in SKIPPED_DIRS)


def read(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        return f.read()


def strip_comments(text):
    """The code without // and /* */ comments (string literals kept)."""
    return re.sub(r'//[^\n]*|/\*.*?\*/|("(?:\\.|[^"\\\n])*")', lambda m: m.group(1) or "", text, flags=re.S)


def script_names(root):
    """The classes the scripts send and the requests they answer."""
    sent, answered = set(), set()

    def walk(node):
        if isinstance(node, dict):
            if isinstance(node.get("message"), str):
                sent.add(node["message"])
            if isinstance(node.get("request"), str):
                answered.add(node["request"])
            for value in node.values():
                walk(value)
        elif isinstance(node, list):
            for value in node:
                walk(value)

    folder = os.path.join(root, "testdata", "server")
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if name.endswith(".json"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                walk(json.load(f))
    return sent, answered


def server_code_names(root):
    """The message classes the local server's own code names (as pbproto types or by name)."""
    names = set()
    for path in source_files(root, "src/devserver"):
        if path.endswith("Test.cpp"):
            continue
        code = strip_comments(read(root, path))
        names |= set(re.findall(r"\bpbproto::(\w+)\b", code))
        names |= set(re.findall(r'"(\w+(?:Notify|Request))"', code))
    return names


def tour_and_sweep_files(root):
    for path in source_files(root, "src/game/sweep"):
        if not path.endswith("Test.cpp"):
            yield path
    apps = os.path.join(root, "apps")
    for app in sorted(os.listdir(apps)) if os.path.isdir(apps) else []:
        for path in source_files(root, "apps/" + app):
            if os.path.basename(path).startswith("DemoScript") and not path.endswith("Test.cpp"):
                yield path


def findings(root):
    handled, requests, handlers = set(), set(), set()
    for path in source_files(root, "src"):
        if not is_production(path):
            continue
        code = strip_comments(read(root, path))
        handled |= set(HANDLER_PARAM.findall(code))
        requests |= set(REQUEST_NAME.findall(code))
        for args in EVENTS_LIST.findall(code):
            handlers |= set(EVENTS_METHOD.findall(args))
    sent, answered = script_names(root)
    server = server_code_names(root)
    out = []
    out += [("push", name) for name in sorted(handled - sent - server)]
    out += [("request", name) for name in sorted(requests - answered - server)]
    if handlers:
        call = re.compile(r"(?:\.|->)\s*(" + "|".join(sorted(handlers)) + r")\s*\(")
        for path in tour_and_sweep_files(root):
            for method in sorted(set(call.findall(strip_comments(read(root, path))))):
                out.append(("call", path + ":" + method))
    for path in tour_and_sweep_files(root):
        if path.startswith("apps/"):
            opens = {a or b for a, b in TOUR_OPENS.findall(strip_comments(read(root, path)))}
            out += [("open", path + ":" + name) for name in sorted(opens)]
    return out


def read_allowed(path):
    allowed = {}
    if not path:
        return allowed
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("call "):
                raise SystemExit("%s:%d: a handler call has no allowed entry (its push comes from a script): %s"
                                 % (path, number, line))
            if line.startswith("open "):
                raise SystemExit("%s:%d: a screen the tour opens itself has no allowed entry (its entry is tapped): %s"
                                 % (path, number, line))
            match = re.fullmatch(r"(push|request) (\S+): (.+)", line)
            if not match:
                raise SystemExit("%s:%d: not '<kind> <subject>: <reason>': %s" % (path, number, line))
            allowed[(match.group(1), match.group(2))] = match.group(3)
    return allowed


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--allowed")
    parser.add_argument("--report", action="store_true")
    args = parser.parse_args(argv)
    found = findings(args.root)
    allowed = read_allowed(args.allowed)
    failures = [f for f in found if f not in allowed]
    stale = [a for a in allowed if a not in set(found)]
    counts = {kind: sum(1 for k, _ in found if k == kind) for kind in ("push", "request", "call", "open")}
    for kind, subject in failures:
        print("push_check: %s %s: not sent, answered or removed, and not allowed" % (kind, subject))
    for kind, subject in stale:
        print("push_check: allowed entry matches nothing now: %s %s" % (kind, subject))
    print("push_check: %d handled push classes no peer sends, %d requests no script answers, "
          "%d handler calls in the sweeps and the tour, %d screens the tour opens itself (%d of them allowed)"
          % (counts["push"], counts["request"], counts["call"], counts["open"], len(found) - len(failures)))
    if args.report:
        return 0
    return 1 if failures or stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
