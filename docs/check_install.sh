#!/usr/bin/env bash
# Installs the build in $1 into a fresh prefix and checks that the program,
# its data files, the manual pages in English and French, and the desktop
# entry with its icon and AppStream data are there, and that the pages
# render without a formatter warning where groff is installed.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
for file in bin/trombal share/trombal/sons.dat share/trombal/montreur.000 share/trombal/grossier.txt share/man/man6/trombal.6 \
  share/trombal/sons-{fr,de,es,it,nl,pt,en}.dat share/man/fr/man6/trombal.6 \
  share/applications/trombal.desktop share/icons/hicolor/128x128/apps/trombal.png \
  share/metainfo/org.example.trombal.metainfo.xml; do
  if [ ! -s "$prefix/$file" ]; then
    echo "missing after install: $file"
    status=1
  fi
done
[ -x "$prefix/bin/trombal" ] || { echo "bin/trombal is not executable"; status=1; }
[ -e "$prefix/share/trombal/montreur.txt" ] && { echo "the backdrop's source was installed"; status=1; }

# Each page renders without a formatter warning and has its sections; the
# French one is UTF-8, read through preconv (-k) as man does.
check_page() {
  local page=$1 sections=$2
  [ -s "$page" ] || return 0
  local warnings text section
  warnings=$(groff -k -man -Tutf8 -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "groff warns about $page:"
    echo "$warnings"
    status=1
  fi
  text=$(groff -k -man -Tutf8 -P-cbou "$page" 2>/dev/null)
  while IFS= read -r section; do
    grep -q "^$section" <<<"$text" || { echo "the rendered $page lacks section $section"; status=1; }
  done <<<"$sections"
}
if command -v groff >/dev/null 2>&1; then
  check_page "$prefix/share/man/man6/trombal.6" \
    "$(printf '%s\n' NAME SYNOPSIS PLAYING "LINE EDITING" FILES "FILE FORMATS" DIAGNOSTICS "EXIT STATUS")"
  check_page "$prefix/share/man/fr/man6/trombal.6" \
    "$(printf '%s\n' NOM SYNOPSIS JEU "ÉDITION DE LIGNE" FICHIERS "FORMATS DE FICHIER" DIAGNOSTICS "CODE DE RETOUR")"
else
  echo "groff not installed: rendering not checked"
fi
exit $status
