#!/usr/bin/env bash
# Checks that the package and the AppStream data give the program's version:
#   package_versions.sh SOURCE_DIR VERSION
# debian/changelog's newest entry (leaving aside a Debian revision) and the
# metainfo's newest release, which comes first.
set -euo pipefail
source_dir=$1 program=$2
status=0
package=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[ "${package%%-*}" = "$program" ] || { echo "debian/changelog gives $package, the program is $program"; status=1; }
release=$(grep -o -m 1 '<release version="[^"]*"' "$source_dir"/desktop/*.metainfo.xml | cut -d '"' -f 2)
[ "$release" = "$program" ] || { echo "the metainfo's newest release is $release, the program is $program"; status=1; }
exit $status
