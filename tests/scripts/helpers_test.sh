#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The shell helpers of scripts/lib, each against what a script relies on: clean-up that
# keeps a failing script failing, the window's title and points, the machine's apt sources
# and two virtual X servers started at once.
# helpers_test.sh SOURCE_DIR
set -uo pipefail
lib=$1/scripts/lib
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
# expect NAME WANT GOT
expect() {
  [[ $3 == "$2" ]] || fail "$1: expected '$2', got '$3'"
}

# --- exit.sh: hooks run last in, first out, whatever ends the script, and leave its status.
# name | how the script ends | its status | what the hooks print
while IFS='|' read -r name ending status printed; do
  cat >"$work/exit-case" <<SCRIPT
set -euo pipefail
trap 'echo earlier-trap' EXIT
. "$lib/exit.sh"
at_exit 'echo first'
at_exit false
at_exit 'echo last'
$ending
SCRIPT
  got=$(bash "$work/exit-case" 2>/dev/null | tr '\n' ' ')
  expect "exit.sh, $name: status" "$status" "${PIPESTATUS[0]}"
  expect "exit.sh, $name: hooks" "$printed" "$got"
done <<'CASES'
ends normally|true|0|last first earlier-trap 
fails a command|false|1|last first earlier-trap 
exits with a status|exit 3|3|last first earlier-trap 
gets TERM|kill -TERM $$; sleep 5|143|last first earlier-trap 
CASES

# --- form.sh: the title from the window's code, as an exact pattern; the designed points.
(
  . "$lib/form.sh"
  header=$(grep -h 'kWindowCaption\[\]' "$1"/window/*.h)
  [[ -n $form_caption && $header == *"\"$form_caption\""* ]] ||
    fail "form.sh: title '$form_caption' is not the window's ($header)"
  # name | title | matches form_title (1) | matches the viewer's pattern (1)
  while IFS='|' read -r name title exact viewer; do
    got=0 got_viewer=0
    grep -qE "$form_title" <<<"$title" && got=1
    grep -qE "^$form_caption_regex ." <<<"$title" && got_viewer=1
    expect "form.sh, $name, title" "$exact" "$got"
    expect "form.sh, $name, viewer" "$viewer" "$got_viewer"
  done <<CASES
the window|$form_caption|1|0
the help viewer|$form_caption ヘルプ|0|1
any character for a dot|${form_caption//./x}|$([[ $form_caption == *.* ]] && echo 0 || echo 1)|0
a longer title|x$form_caption|0|0
CASES
  expect "form.sh, a point" "165 48" "$(form_point lat_min)"
  expect "form.sh, a point at 1.5" "248 72" "$(FORM_SCALE=1.5 form_point lat_min)"
  form_point no_such_control >/dev/null 2>&1 && fail "form.sh: an unknown control has a point"
  exit "$failures"
) || failures=$((failures + $?))

# --- apt-sources.sh and deb-src.sh: the sources apt is configured with, both formats.
mkdir -p "$work/apt/parts"
cat >"$work/apt/parts/archive.sources" <<'SOURCES'
Types: deb
URIs: http://security.example/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/example.gpg

# The main archive comes second.
Types: deb
URIs: http://archive.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/example.gpg
SOURCES
printf '%s\n' '# deb http://old.example/debian buster main' \
  'deb [signed-by=/k.gpg] http://other.example/debian trixie main' >"$work/apt/list"
printf 'Dir::Etc::SourceList "%s";\nDir::Etc::SourceParts "%s/";\n' \
  "$work/apt/list" "$work/apt/parts" >"$work/apt/apt.conf"
(
  export APT_CONFIG=$work/apt/apt.conf
  . "$lib/deb-src.sh"
  expect "apt-sources, deb822 files" "$work/apt/parts/archive.sources" "$(apt_source_files deb822)"
  expect "apt-sources, one-line files" "$work/apt/list" "$(apt_source_files one-line)"
  # name | suite | component | archive (empty: none)
  while IFS='|' read -r name suite component archive; do
    got=$(apt_archive "$suite" "$component" 2>/dev/null)
    expect "apt_archive, $name" "$archive" "$got"
  done <<'CASES'
the main archive, not the security one|bookworm|main|http://archive.example/debian
a second component|bookworm|contrib|http://archive.example/debian
a one-line entry|trixie|main|http://other.example/debian
a commented-out entry|buster|main|
a suite no source has|sid|main|
CASES
  deb_src_derive "$work/derived"
  derived=$(cat "$work/derived/sources/archive.sources")
  [[ $(grep -c '^Types: deb-src$' <<<"$derived") == 2 &&
    $(grep -c '^Signed-By: /usr/share/keyrings/example.gpg$' <<<"$derived") == 2 ]] ||
    fail "deb-src: the deb822 stanzas are not source stanzas with their keys: $derived"
  expect "deb-src, one-line" 'deb-src [signed-by=/k.gpg] http://other.example/debian trixie main' \
    "$(cat "$work/derived/sources/derived.list")"
  exit "$failures"
) || failures=$((failures + $?))

# --- gui.sh: two servers started at once are two displays, each its own server.
if command -v Xvfb >/dev/null && command -v xprop >/dev/null; then
  for run in a b; do
    (
      . "$lib/gui.sh"
      gui_start
      xprop -root -f AZIMIRA_RUN 8s -set AZIMIRA_RUN "$run"
      echo "$DISPLAY" >"$work/display-$run"
      # Both set their mark before either reads it.
      until [[ -f $work/display-a && -f $work/display-b ]]; do sleep 0.1; done
      xprop -root AZIMIRA_RUN >"$work/mark-$run"
      sleep 0.5
    ) &
  done
  wait
  [[ $(cat "$work/display-a") != "$(cat "$work/display-b")" ]] ||
    fail "gui.sh: two runs at once share the display $(cat "$work/display-a")"
  for run in a b; do
    expect "gui.sh, the display of run $run" "AZIMIRA_RUN(STRING) = \"$run\"" "$(cat "$work/mark-$run")"
  done
fi

((failures == 0)) || exit 1
echo "script helpers: all cases pass"
