#!/usr/bin/env python3
"""Writes one version of an asset package in the layout the client's asset packages read:
ROOT/StreamingAssets/PACKAGE/PACKAGE.version, PACKAGE_VERSION.manifest and the files.

    tools/publish-package.py ROOT PACKAGE VERSION ADDRESS=PATH...

Each ADDRESS=PATH puts the file PATH into the package under the asset address ADDRESS
(stored as ADDRESS.bytes), listed in the manifest with its size and MD5."""
import hashlib
import json
import os
import sys


USAGE = """Usage: tools/publish-package.py ROOT PACKAGE VERSION ADDRESS=PATH...
  ROOT           the asset host's folder the package goes under (no default)
  PACKAGE        the package's name, e.g. main (no default)
  VERSION        the version written, e.g. 2027-01-04-1 (no default)
  ADDRESS=PATH   the file PATH stored under the asset address ADDRESS (one at least)
  -h, --help     prints this help
"""


def refuse(message):
    sys.stderr.write("publish-package: %s\npublish-package: see tools/publish-package.py --help\n" % message)
    return 2


def main(argv):
    if any(a in ("-h", "--help") for a in argv):
        sys.stdout.write(__doc__.split("\n\n")[0] + "\n\n" + USAGE)
        return 0
    for a in argv:
        if a.startswith("-"):
            return refuse("unknown option %s" % a)
    if len(argv) < 4:
        return refuse("%s: missing" % ("ROOT", "PACKAGE", "VERSION", "ADDRESS=PATH")[len(argv)])
    root, package, version = argv[0], argv[1], argv[2]
    folder = os.path.join(root, "StreamingAssets", package)
    os.makedirs(folder, exist_ok=True)
    files = []
    for argument in argv[3:]:
        address, sep, path = argument.partition("=")
        if not sep or not address or "/" in address or address in (".", ".."):
            return refuse("bad file argument %r (ADDRESS=PATH)" % argument)
        try:
            with open(path, "rb") as f:
                data = f.read()
        except OSError as e:
            return refuse("%s: cannot read %s: %s" % (address, path, e.strerror))
        name = address + ".bytes"
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        files.append({"address": address, "file": name, "size": len(data),
                      "hash": hashlib.md5(data).hexdigest()})
    manifest = {"package": package, "version": version, "files": files}
    with open(os.path.join(folder, "%s_%s.manifest" % (package, version)), "w") as f:
        json.dump(manifest, f)
    with open(os.path.join(folder, package + ".version"), "w") as f:
        f.write(version)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
