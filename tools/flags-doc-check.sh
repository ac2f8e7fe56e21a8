#!/usr/bin/env bash
# Checks that every flag a program's --help lists is named in docs/ and that --help exits 0:
# a flag added without a word in the docs fails here, with its name.
#
#   tools/flags-doc-check.sh build/dev/apps/client/client build/dev/apps/harness/harness ...
set -euo pipefail
case "${1:-}" in
  --help | -h | "")
    echo "usage: tools/flags-doc-check.sh PROGRAM...  (each PROGRAM: a built program that takes --help)"
    [ -n "${1:-}" ] && exit 0
    exit 2
    ;;
esac
failed=0
for program in "$@"; do
  name=$(basename "$program")
  status=0
  help=$("$program" --help) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "flags-doc-check: $name --help exited $status"
    failed=1
    continue
  fi
  flags=$(sed -n 's/^  \(--[a-z0-9-]*\).*/\1/p' <<<"$help" | sort -u)
  if [ -z "$flags" ]; then
    echo "flags-doc-check: $name --help lists no flag"
    failed=1
  fi
  for flag in $flags; do
    if ! grep -rqF -- "\`$flag" docs/; then
      echo "flags-doc-check: $name $flag is in its help but in no page of docs/"
      failed=1
    fi
  done
done
if [ "$failed" -eq 0 ]; then echo "flags-doc-check: every flag of $* is in docs/"; fi
exit "$failed"
