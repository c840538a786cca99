#!/usr/bin/env bash
# One command from a fresh Debian machine to a running program: installs
# what building it needs and is missing (scripts/install-deps.sh build:
# cmake 3.25 or later, make, g++), builds the program in build/default and
# starts it in the current folder, where it writes its result file. The
# test libraries are neither installed nor needed here.
# Usage: bash scripts/start.sh [zozu|DORVAC]  (default zozu)
set -euo pipefail

program=${1:-zozu}
case $program in
  zozu | DORVAC) ;;
  *) echo "usage: bash scripts/start.sh [zozu|DORVAC]" >&2; exit 2 ;;
esac
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh" build
echo "Building $program in $root/build/default ..."
(cd "$root" && cmake --preset default >/dev/null &&
   cmake --build --preset default --target "$program" >/dev/null) || {
  echo "start.sh: the build of $program failed (see the messages above)" >&2
  exit 1
}
exec "$root/build/default/$program"
