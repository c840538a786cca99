#!/usr/bin/env bash
# Installs with apt-get the tools that are absent, then checks that cmake is
# recent enough (3.25 or later: Debian 12 or later).
#
#   install-deps.sh build   what building the programs needs: cmake, make
#                           (cmake only recommends it) and g++
#   install-deps.sh test    that, and what the tests need: GoogleTest, Google
#                           Benchmark, clang and its libFuzzer runtime
#                           (libclang-rt-<version of clang>-dev, 14 on Debian 12)
#
# Without an argument it works as `test`. Nothing is installed when all are
# present. Exit status 0 when everything is there afterwards, 2 when it
# cannot be installed from here (no apt-get, or neither root nor sudo) or
# cmake is older than 3.25, 3 when apt-get fails.
#
# KESTRANE_ASSUME_MISSING="pkg ..." makes the check treat those packages as
# absent; it exists only to test this script on a machine that has them.
set -euo pipefail

me=${0##*/}
mode=${1:-test}
case $mode in
  build | test) ;;
  *) echo "usage: bash scripts/install-deps.sh [build|test]" >&2; exit 2 ;;
esac

# The libFuzzer runtime comes apart from clang, in the package of clang's
# own version; 14 where apt-cache cannot tell (Debian 12).
clang_rt_package() {
  local v= line
  if command -v apt-cache >/dev/null 2>&1; then
    while read -r line; do
      if [[ $line =~ ^Depends:\ clang-([0-9]+)$ ]]; then v=${BASH_REMATCH[1]}; break; fi
    done < <(apt-cache depends clang 2>/dev/null || true)
  fi
  echo "libclang-rt-${v:-14}-dev"
}

packages=(cmake make g++)
if [ "$mode" = test ]; then
  packages+=(libgtest-dev libbenchmark-dev clang "$(clang_rt_package)")
fi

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
    clang) command -v clang++ >/dev/null 2>&1 ;;
    libclang-rt-*-dev)
      local v=${1#libclang-rt-}
      v=${v%-dev}
      compgen -G "/usr/lib/llvm-$v/lib/clang/*/lib/*/libclang_rt.fuzzer*.a" >/dev/null ;;
    *) command -v "$1" >/dev/null 2>&1 ;;
  esac
}

# cmake 3.25 or later (the presets and cmake_minimum_required need it).
check_cmake_version() {
  local line= v=
  line=$(cmake --version 2>/dev/null) || true
  line=${line%%$'\n'*}
  if [[ $line =~ ^cmake\ version\ (([0-9]+)\.([0-9]+)[0-9.]*) ]]; then
    v=${BASH_REMATCH[1]}
    local major=${BASH_REMATCH[2]} minor=${BASH_REMATCH[3]}
    if [ "$major" -gt 3 ] || { [ "$major" -eq 3 ] && [ "$minor" -ge 25 ]; }; then return 0; fi
  fi
  echo "$me: cmake ${v:-of unknown version} is too old: 3.25 or later is needed (Debian 12 or later)" >&2
  exit 2
}

missing=()
for p in "${packages[@]}"; do
  present "$p" honour-override || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  check_cmake_version
  exit 0
fi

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
check_cmake_version
