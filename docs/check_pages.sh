#!/usr/bin/env bash
# Keeps the manual pages and the program's --help in step, whatever options
# the program gains: the options tagged in each page's OPTIONS section and
# those --help lists are the same; the exit statuses tagged in each page's
# exit status section are the same (and those --help lists, if it ever lists
# any); and every report of the program's message table is told in both
# pages' DIAGNOSTICS.
#   check_pages.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1
source=$2
command -v groff >/dev/null 2>&1 || { echo "groff not installed: pages not checked"; exit 0; }

# Rendered without hyphenation or wrapping, so that a tag stays on one line.
render() { groff -k -man -Tutf8 -P-cbou -rLL=300n -rHY=0 "$1" 2>/dev/null; }
# The lines of section $1 (its heading at the margin) of the text on stdin.
section() { awk -v name="$1" '/^[^ ]/ { inside = ($0 == name); next } inside'; }
# Option names in the tags of a list on stdin: each indented line that starts
# with a dash, up to the first run of two spaces (where a description starts).
option_names() {
  perl -ne 'next unless /^\s+(-\S.*?)(?:\s{2,}|$)/; my $tag = $1;
            while ($tag =~ /(?:^|[\s,|\[])(--?[A-Za-z][\w-]*)/g) { print "$1\n" }' | sort -u
}
# Exit statuses tagged in a list on stdin: a number alone at the tag's place.
statuses() { perl -ne 'print "$1\n" if /^\s{7}(\d+)(?:\s{2,}|$)/' | sort -u; }

english=$(render "$source/docs/trombal.6")
french=$(render "$source/docs/trombal.fr.6")
help=$(LC_ALL=C.UTF-8 "$program" --help)
status=0
same() {  # same WHAT NAME_A A NAME_B B
  if [ "$3" != "$5" ]; then
    echo "$1 differ between $2 and $4:"
    diff <(echo "$3") <(echo "$5") | sed 's/^/  /' || true
    status=1
  elif [ -z "$3" ]; then
    echo "no $1 found in $2"
    status=1
  fi
}

english_options=$(section OPTIONS <<<"$english" | option_names)
french_options=$(section OPTIONS <<<"$french" | option_names)
help_options=$(option_names <<<"$help")
same "options" "the English page" "$english_options" "the French page" "$french_options"
same "options" "the English page" "$english_options" "--help" "$help_options"

english_statuses=$(section "EXIT STATUS" <<<"$english" | statuses)
french_statuses=$(section "CODE DE RETOUR" <<<"$french" | statuses)
same "exit statuses" "the English page" "$english_statuses" "the French page" "$french_statuses"
help_statuses=$(awk 'tolower($0) ~ /code de retour|statut/ { inside = 1; next } /^[^ ]/ { inside = 0 } inside' \
  <<<"$help" | statuses)
if [ -n "$help_statuses" ]; then
  same "exit statuses" "the English page" "$english_statuses" "--help" "$help_statuses"
fi

# The reports: every message of the table, but those no part of the program
# raises: "Out of string space" (strings grow until memory runs out, which is
# "Out of memory") and "Unprintable error" (only for numbers never raised).
messages=$(perl -ne 'print "$1\n" if /^\s*\{\d+, "([^"]+)"\}/' "$source/src/runtime/error_messages.cpp" |
  grep -vx -e 'Out of string space' -e 'Unprintable error')
[ -n "$messages" ] || { echo "no message found in src/runtime/error_messages.cpp"; status=1; }
for page in English French; do
  if [ $page = English ]; then text=$english; else text=$french; fi
  diagnostics=$(section DIAGNOSTICS <<<"$text" | tr -s ' \n' ' ')
  while IFS= read -r message; do
    grep -qF "$message" <<<"$diagnostics" || { echo "the $page page's DIAGNOSTICS lack \"$message\""; status=1; }
  done <<<"$messages"
done
exit $status
