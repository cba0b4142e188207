# Sourced by the set-up scripts: makes sure the Debian packages named are
# installed. As root it installs what is missing; otherwise it prints the one
# apt-get line to run as root and stops.
need_packages() {
  command -v dpkg-query >/dev/null 2>&1 || return 0  # not a Debian system: trust the user
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" </dev/null
  else
    echo "Trombal needs some packages first. Run, as root:"
    echo "  apt-get install ${missing[*]}"
    exit 1
  fi
}

# What the game needs to build; the sound (ALSA) is optional: without its
# headers the game builds and stays silent. espeak-ng's is a header only: the
# library is loaded at run time, when asked for.
# The dictionaries the shipped syllable lists of the other languages are
# built from (src/languages/languages.txt), which the rebuild test reads,
# and the other languages of --language, which the tests run.
syllable_list_packages=(wngerman hyphen-de wspanish hyphen-es witalian hyphen-it wdutch hyphen-nl
  wportuguese hyphen-pt-pt wamerican hyphen-en-us wcatalan hyphen-ca wdanish hyphen-da wnorwegian hyphen-no
  wswedish hyphen-sv wpolish hyphen-pl)
language_packages=("${syllable_list_packages[@]}" wbrazilian hyphen-pt-br wbritish hyphen-en-gb)
play_packages=(cmake g++ make pkg-config libncurses-dev libpcg-cpp-dev libhyphen-dev libespeak-ng-dev)
build_packages=("${play_packages[@]}" libasound2-dev)
test_packages=(libgtest-dev libgmock-dev libvterm-dev faketime valgrind clang-16 libclang-rt-16-dev ncurses-term
  desktop-file-utils appstream libpng-dev zlib1g-dev console-setup-linux dpkg-dev
  wfrench hyphen-fr hunspell-fr-classical locales libc-l10n groff-base xterm xvfb xdotool espeak-ng
  "${language_packages[@]}")
# The benchmarks of bench/run, beside the build packages: the terminal
# harness, callgrind, /usr/bin/time, what the French-likeness table reads
# and runs (each language's word list), hyperfine for the batch figures, and
# the French and English lists and patterns that the matched pseudowords are
# measured with.
bench_packages=(libbenchmark-dev libgtest-dev libvterm-dev valgrind time wfrench pwgen apg
  hyperfine python3 hyphen-fr "${language_packages[@]}")
# What scripts/package needs beyond the build, and what checks the package.
package_packages=(debhelper dpkg-dev)
package_check_packages=(lintian desktop-file-utils man-db)
