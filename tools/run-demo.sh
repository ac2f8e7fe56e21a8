#!/usr/bin/env bash
# Runs the client program against what exists so far. Later stages start the
# local server here first and point the client at it.
set -euo pipefail
build=${1:-build/dev}
exec "$build/apps/client/client"
