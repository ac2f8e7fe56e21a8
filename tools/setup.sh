#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing.
# Quick when everything is there already; refreshes the package lists first when
# something has to be installed (a fresh machine's lists may be empty or old).
set -euo pipefail
# shellcheck source=tools/common/cli.sh
. "$(dirname "$0")/common/cli.sh"
cli_name=setup
for a in "$@"; do
  case "$a" in
    -h | --help)
      echo "Usage: tools/setup.sh"
      echo "Installs the Debian packages the build needs that are missing (apt-get, as root or through sudo)."
      echo "  -h, --help   prints this help"
      exit 0 ;;
    -*) cli_refuse "unknown option $a" ;;
    *) cli_refuse "unexpected argument '$a' (it takes none)" ;;
  esac
done

packages=(
  g++ cmake ninja-build pkg-config python3 lld lld-16
  libboost1.81-dev nlohmann-json3-dev zlib1g-dev libdeflate-dev libssl-dev libre2-dev libsqlite3-dev
  protobuf-compiler libprotobuf-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  gcovr
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

echo "[setup] installing: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
