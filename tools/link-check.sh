#!/usr/bin/env bash
# Checks that a program holds none of the given libraries: none of them among the shared libraries
# it loads (ldd: its own and theirs), and none of their functions defined in the program itself (a
# static link copies them in). Exits 1 naming what it found, 0 when the program is clear of them.
#
#   tools/link-check.sh build/dev/apps/client/client build/dev/src/game/sweep/libsweep.so \
#       build/dev/src/devserver/libdevserver.so
set -euo pipefail
usage="usage: tools/link-check.sh PROGRAM LIBRARY...  (PROGRAM: a built program; each LIBRARY: a built .so or .a it must not hold)"
case "${1:-}" in
  --help | -h) echo "$usage"; exit 0 ;;
esac
if [ $# -lt 2 ]; then
  echo "link-check: needs a program and at least one library" >&2
  echo "$usage" >&2
  exit 2
fi
program=$1
shift
[ -x "$program" ] || { echo "link-check: no program at $program"; exit 2; }
found=0
loaded=$(ldd "$program" 2>/dev/null || true)
ours=$(nm -C --defined-only "$program" 2>/dev/null | awk '$2 == "T" {sub(/^[^ ]+ T /, ""); print}' | sort -u)
for library in "$@"; do
  [ -e "$library" ] || { echo "link-check: no library at $library"; exit 2; }
  name=$(basename "$library")
  if grep -qF "$name" <<<"$loaded"; then
    echo "link-check: $program loads $name"
    found=1
  fi
  # The library's own functions (strong definitions; inline and template code is weak and may be
  # shared with the program's other libraries).
  theirs=$(nm -C --defined-only "$library" 2>/dev/null | awk '$2 == "T" {sub(/^[^ ]+ T /, ""); print}' | sort -u)
  both=$(comm -12 <(printf '%s\n' "$ours") <(printf '%s\n' "$theirs") | grep -v '^$' || true)
  if [ -n "$both" ]; then
    echo "link-check: $program defines $(wc -l <<<"$both") functions of $name, among them:"
    head -n 5 <<<"$both" | sed 's/^/  /'
    found=1
  fi
done
if [ "$found" -eq 0 ]; then echo "link-check: $program holds none of: $*"; fi
exit "$found"
