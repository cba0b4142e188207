#!/usr/bin/env bash
# Checks that debian/control's Build-Depends name every library that the
# build needs (the -dev packages of scripts/packages.sh's build list), so that
# a library the game comes to use is not left out of the package's build.
#   build_depends.sh SOURCE_DIR
set -euo pipefail
cd "$1"
. scripts/packages.sh
depends=$(sed -n '/^Build-Depends:/,/^[A-Z]/p' debian/control | sed 's/^Build-Depends://' | tr ',' '\n' |
  sed 's/[[:space:]]*(.*//; s/^[[:space:]]*//; /^$/d; /^[A-Z]/d')
status=0
for package in "${build_packages[@]}"; do
  case $package in *-dev) ;; *) continue ;; esac
  grep -qx "$package" <<<"$depends" || { echo "debian/control does not build-depend on $package"; status=1; }
done
exit $status
