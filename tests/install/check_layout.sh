#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the whole build into a scratch prefix and checks what a Linux desktop finds there:
# every file in its place and nothing else, desktop entries, AppStream metadata and the
# manual pages that pass their validators, icons of the sizes their folders name, the field
# book's file type as the desktop's database reads it, and the version of the build
# everywhere a version is shown.
# check_layout.sh SOURCE_DIR BUILD_DIR PREFIX VERSION WITH_FIELDBOOK(0|1)
set -euo pipefail
source=$1 build=$2 prefix=$3 version=$4 with_fieldbook=$5
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
cd "$prefix"

id=local.azimira.azimira fieldbook_id=local.azimira.fieldbook
sizes=(16 22 24 32 48 64 128 256)
# path | what it is
expected=(
  "bin/azimira|program"
  "bin/azimira-cli|program"
  "share/azimira/help/help.htm|file"
  "share/azimira/help/help.css|file"
  "share/azimira/help/compass.svg|file"
  "share/azimira/help/angle-sense.svg|file"
  "share/applications/$id.desktop|desktop"
  "share/icons/hicolor/scalable/apps/azimira.svg|svg"
  "share/metainfo/$id.metainfo.xml|metainfo"
  "share/man/man1/azimira-cli.1|man --batch"
  "share/man/man1/azimira.1|man --version"
  "share/doc/azimira/README.md|file"
)
# The example field books.
for book in "$source"/examples/*.azfb.json; do
  [[ -e $book ]] && expected+=("share/doc/azimira/examples/${book##*/}|file")
done
# Every picture and page the README links is installed beside it.
while read -r picture; do
  expected+=("share/doc/azimira/$picture|file")
done < <(grep -o '](docs/[^)]*)' "$source/README.md" | sed 's/^](//; s/)$//' | sort -u)
icons=("apps/azimira")
if [[ $with_fieldbook == 1 ]]; then
  expected+=("bin/azimira-fieldbook|program" "share/applications/$fieldbook_id.desktop|desktop"
             "share/metainfo/$fieldbook_id.metainfo.xml|metainfo"
             "share/man/man1/azimira-fieldbook.1|man --export-pdf"
             "share/mime/packages/$fieldbook_id.xml|mime")
  icons+=("apps/azimira-fieldbook" "mimetypes/application-x-azimira-fieldbook")
fi
for icon in "${icons[@]}"; do
  expected+=("share/icons/hicolor/scalable/$icon.svg|svg")
  for s in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${s}x${s}/${icon%/*}/${icon#*/}.png|png $s")
  done
done

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

png_size() {  # width and height from the PNG header
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'
}

for row in "${expected[@]}"; do
  path=${row%%|*} kind=${row#*|}
  if [[ ! -f $path ]]; then fail "$path is not installed"; continue; fi
  case $kind in
    program) [[ -x $path ]] || fail "$path is not executable" ;;
    desktop)
      out=$(desktop-file-validate "$path" 2>&1) || fail "$path: $out"
      [[ -z $out ]] || fail "$path: $out"
      exec=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$path")
      [[ -x bin/$exec ]] || fail "$path starts '$exec', which is not installed in bin/"
      icon=$(sed -n 's/^Icon=//p' "$path")
      [[ -f share/icons/hicolor/scalable/apps/$icon.svg ]] || fail "$path names icon '$icon', not installed"
      # Named after the AppStream id, as the programs tell the desktop.
      grep -q "<id>$(basename "$path" .desktop)</id>" share/metainfo/*.metainfo.xml ||
        fail "$path is named after no AppStream id"
      ;;
    metainfo)
      out=$(appstreamcli validate --no-net --no-color "$path" 2>&1) || fail "$path: $out"
      grep -q "<release version=\"$version\"" "$path" || fail "$path has no release $version"
      launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$path")
      [[ -f share/applications/$launchable ]] || fail "$path launches '$launchable', not installed"
      grep -q '<project_license>MIT</project_license>' "$path" || fail "$path names no project licence"
      ;;
    man\ *)
      warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$path" 2>&1 >/dev/null)
      [[ -z $warnings ]] || fail "$path formats with warnings: $warnings"
      text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$path" 2>/dev/null)
      grep -q "$version" <<<"$text" || fail "$path does not show version $version"
      option=${kind#man }
      grep -qF -- "$option" <<<"$text" || fail "$path does not list the option $option"
      for section in FILES "SEE ALSO"; do
        grep -q "^$section\$" <<<"$text" || fail "$path has no $section section"
      done
      [[ $text != *'??'* ]] || fail "$path shows ?? where its help has other characters"
      ;;
    mime)
      # The desktop's database, built from the package file alone: the glob, and JSON above.
      rm -rf "$prefix.mime" && mkdir -p "$prefix.mime/packages" && cp "$path" "$prefix.mime/packages/"
      update-mime-database "$prefix.mime" 2>&1 || fail "$path is refused by update-mime-database"
      grep -qx '[0-9]*:application/x-azimira-fieldbook:\*\.azfb\.json' "$prefix.mime/globs2" ||
        fail "$path gives no glob *.azfb.json"
      grep -qx 'application/x-azimira-fieldbook application/json' "$prefix.mime/subclasses" ||
        fail "$path does not make the field book a kind of application/json"
      rm -rf "$prefix.mime"
      entry=share/applications/$fieldbook_id.desktop
      grep -qx 'MimeType=application/x-azimira-fieldbook;' "$entry" || fail "$entry opens no field book"
      grep -qx 'Exec=azimira-fieldbook %f' "$entry" || fail "$entry is not given the file"
      grep -q '<mediatype>application/x-azimira-fieldbook</mediatype>' \
        "share/metainfo/$fieldbook_id.metainfo.xml" || fail "the field book's metadata names no file type"
      ;;
    svg) grep -q '<svg' "$path" || fail "$path is not an SVG picture" ;;
    png\ *)
      size=${kind#png }
      [[ $(png_size "$path") == "${size}x${size}" ]] || fail "$path is $(png_size "$path"), not ${size}x${size}"
      ;;
  esac
done

# Debian's lintian takes an HTML page with a line over 512 bytes for a generated one whose
# source is missing (an error): the help page keeps its lines shorter.
long_lines=$(LC_ALL=C awk 'length($0) > 512 { print FNR }' share/azimira/help/help.htm |
  head -n 5 | paste -sd, -)
[[ -z $long_lines ]] || fail "share/azimira/help/help.htm has lines over 512 bytes (lines $long_lines);" \
  "break them at a space, or before a tag's closing >"

# The window looks for the installed page beside its own folder.
[[ -f bin/../share/azimira/help/help.htm ]] || fail "bin/../share/azimira/help/help.htm is missing"

# Nothing is installed that the layout does not name (test programs, libraries, headers).
unexpected=$(comm -23 <(find . -type f -printf '%P\n' | sort) \
                      <(printf '%s\n' "${expected[@]}" | cut -d'|' -f1 | sort))
[[ -z $unexpected ]] || fail "installed but not part of the layout: $unexpected"

[[ $failures -eq 0 ]] || exit 1
echo "install layout: ${#expected[@]} files in place and valid"
