#!/usr/bin/env bash
# Installs the build in $1 into a fresh prefix and checks that the program,
# its data files, the manual page and the desktop entry with its icon and
# AppStream data are there, and that the page renders without a formatter
# warning where groff is installed.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in bin/trombal share/trombal/sons.dat share/trombal/sons-fr.dat share/trombal/montreur.000 share/trombal/grossier.txt share/man/man6/trombal.6 \
  share/applications/trombal.desktop share/icons/hicolor/128x128/apps/trombal.png \
  share/metainfo/org.example.trombal.metainfo.xml; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing after install: $file"
    status=1
  fi
done
[ -x "$prefix/bin/trombal" ] || { echo "bin/trombal is not executable"; status=1; }
[ -e "$prefix/share/trombal/montreur.txt" ] && { echo "the backdrop's source was installed"; status=1; }

page=$prefix/share/man/man6/trombal.6
if command -v groff >/dev/null 2>&1 && [ -s "$page" ]; then
  warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "groff warns about the manual page:"
    echo "$warnings"
    status=1
  fi
  text=$(groff -man -Tutf8 -P-cbou "$page" 2>/dev/null)
  for section in NAME SYNOPSIS PLAYING "LINE EDITING" FILES "FILE FORMATS" DIAGNOSTICS; do
    grep -q "^$section" <<<"$text" || { echo "the rendered page lacks section $section"; status=1; }
  done
else
  echo "groff not installed: rendering not checked"
fi
exit $status
