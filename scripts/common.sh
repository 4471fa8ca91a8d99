# shellcheck shell=bash
# What every script starts with: strict mode, the project's root as the current folder, and
# the helpers below.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '==> %s\n' "$*" >&2; }

fail() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# quietly NAME COMMAND...: sends the command's output to a log, which is named if it fails.
quietly() {
  local log="build/logs/$1.log"
  shift
  mkdir -p build/logs
  "$@" </dev/null >"$log" 2>&1 || fail "$1 failed; see $PWD/$log"
}

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
  command -v dpkg-query >/dev/null || fail "these scripts need Debian 12"
  local package missing=() as_root=(env DEBIAN_FRONTEND=noninteractive)
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  say "Installing ${missing[*]}"
  if ((EUID != 0)); then
    command -v sudo >/dev/null || fail "there is no sudo: install these packages as root first"
    as_root=(sudo "${as_root[@]}")
  fi
  # One unreachable source fails the update, though the others may have all that is needed.
  "${as_root[@]}" apt-get update >/dev/null 2>&1 || true
  quietly packages "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

# build x86|x64 TARGET...
build() {
  local width=$1
  shift
  need cmake ninja-build g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix googletest
  say "Building for $width"
  quietly "configure-$width" cmake --preset "$width"
  ln -sfn "build/$width/compile_commands.json" compile_commands.json
  cmake --build --preset "$width" --target "$@" || fail "the $width build failed"
}
