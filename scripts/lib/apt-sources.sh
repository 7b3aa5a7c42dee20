# SPDX-License-Identifier: MIT
# The machine's own apt sources, for the scripts that fetch from the archives this machine
# uses and from no other (source it from bash):
#
#   apt_source_files deb822|one-line  prints the source files apt reads, of that format:
#                                     *.sources in the parts folder, or the main list and
#                                     *.list there (both folders as apt's configuration has
#                                     them)
#   apt_archive SUITE [COMPONENT]     prints the first archive of those sources that serves
#                                     the packages of SUITE's COMPONENT (default main), as
#                                     apt itself reads the sources; fails when none does

apt_source_files() {
  local list parts f
  eval "$(apt-config shell list Dir::Etc::SourceList/f parts Dir::Etc::SourceParts/d)"
  case $1 in
    deb822) for f in "$parts"*.sources; do [[ -f $f ]] && echo "$f"; done ;;
    one-line) for f in "$list" "$parts"*.list; do [[ -f $f ]] && echo "$f"; done ;;
    *) echo "apt-sources: no source format '$1'" >&2; return 2 ;;
  esac
  return 0
}

apt_archive() {
  local suite=$1 component=${2:-main} site
  site=$(apt-get indextargets --no-release-info --format '$(TARGET_OF) $(RELEASE) $(COMPONENT) $(SITE)' \
    'Identifier: Packages' | awk -v suite="$suite" -v component="$component" '
      $1 == "deb" && $2 == suite && $3 == component { print $4; exit }')
  [[ -n $site ]] || {
    echo "apt-sources: no archive of $suite $component in this machine's apt sources" >&2
    return 1
  }
  echo "$site"
}
