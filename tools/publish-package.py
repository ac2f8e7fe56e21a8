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


def main(argv):
    if len(argv) < 4:
        sys.stderr.write(__doc__)
        return 2
    root, package, version = argv[0], argv[1], argv[2]
    folder = os.path.join(root, "StreamingAssets", package)
    os.makedirs(folder, exist_ok=True)
    files = []
    for argument in argv[3:]:
        address, sep, path = argument.partition("=")
        if not sep or not address or "/" in address or address in (".", ".."):
            sys.stderr.write("publish-package: bad file argument %r\n" % argument)
            return 2
        with open(path, "rb") as f:
            data = f.read()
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
