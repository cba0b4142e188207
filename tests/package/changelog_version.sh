#!/usr/bin/env bash
# Checks that debian/changelog ($1) names the program's version ($2) as the
# package's, leaving aside a Debian revision.
set -euo pipefail
version=$(dpkg-parsechangelog -l "$1" -S Version)
[ "${version%%-*}" = "$2" ] || { echo "debian/changelog gives $version, the program is $2"; exit 1; }
