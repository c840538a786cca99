#!/usr/bin/env bash
# Installs with apt-get the build tools and test libraries that are absent:
# cmake, make (cmake only recommends it), g++, GoogleTest and Google
# Benchmark. Nothing is installed when all are present. Exit status 0 when
# everything is there afterwards, 2 when it cannot be installed from here
# (no apt-get, or neither root nor sudo), 3 when apt-get fails.
#
# KESTRANE_ASSUME_MISSING="pkg ..." makes the check treat those packages as
# absent; it exists only to test this script on a machine that has them.
set -euo pipefail

me=${0##*/}
packages=(cmake make g++ libgtest-dev libbenchmark-dev)

assumed_missing() {
  case " ${KESTRANE_ASSUME_MISSING:-} " in *" $1 "*) return 0 ;; esac
  return 1
}

# present <package> [honour-override]
present() {
  if [ "${2:-}" = honour-override ] && assumed_missing "$1"; then return 1; fi
  case $1 in
    libgtest-dev) [ -f /usr/include/gtest/gtest.h ] ;;
    libbenchmark-dev) [ -f /usr/include/benchmark/benchmark.h ] ;;
    *) command -v "$1" >/dev/null 2>&1 ;;
  esac
}

missing=()
for p in "${packages[@]}"; do
  present "$p" honour-override || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "$me: ${missing[*]} missing and there is no apt-get here; install them with this system's package manager" >&2
  exit 2
fi
if [ "$(id -u)" -eq 0 ]; then
  as_root=(env)
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo env)
else
  echo "$me: ${missing[*]} missing; not root and no sudo: as root run apt-get install ${missing[*]}" >&2
  exit 2
fi

echo "$me: installing ${missing[*]} with apt-get"
if ! { "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update &&
       "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y \
         --no-install-recommends "${missing[@]}"; }; then
  echo "$me: apt-get could not install ${missing[*]} (see its messages above)" >&2
  exit 3
fi

still=()
for p in "${missing[@]}"; do present "$p" || still+=("$p"); done
if [ ${#still[@]} -gt 0 ]; then
  echo "$me: ${still[*]} still missing after apt-get install" >&2
  exit 3
fi
