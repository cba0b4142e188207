#!/bin/sh
# Checks one shipped syllable list against what its sources build:
#   check_shipped_list.sh BUILD_SYLLABLES DATA_DIR CODE
# reading the language's line of src/languages/languages.txt. Exits 77
# (the test is skipped) with a line naming the packages when a source is
# missing.
set -eu
build_syllables=$1 data_dir=$2 code=$3
table="$(dirname "$0")/../../src/languages/languages.txt"
line=$(grep -v '^#' "$table" | awk -v code="$code" '$1 == code && $2 != "-"')
[ -n "$line" ] || { echo "no language $code in $table"; exit 2; }
set -- $line
file=$2 words=$3 patterns=$4 lemmas=$5 packages=$6 charset=${10}
for source in "$words" "$patterns" "$lemmas"; do
  if [ "$source" != - ] && [ ! -f "$source" ]; then
    echo "skipped: $source is missing; install $(echo "$packages" | tr , ' ')"
    exit 77
  fi
done
set -- --check --words "$words" --patterns "$patterns"
[ "$charset" = - ] || set -- "$@" --words-charset "$charset"
[ "$lemmas" = - ] || set -- "$@" --lemmas "$lemmas"
exec "$build_syllables" "$@" "$data_dir/$file"
