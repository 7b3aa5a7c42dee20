#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every tracked source file and script names its licence in an SPDX line within its first
# three lines (after a shebang or an XML declaration). Left out: the data and the test and
# fuzzing inputs, the pictures, the Markdown pages and plain texts for users, the translations
# (lupdate writes them), the Qt patch and the Debian files (debian/copyright covers them).
# Skipped (77) outside a git checkout, as in a source package's build.
# licence_lines_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1
top=$(git rev-parse --show-toplevel 2>/dev/null) && [[ $top -ef . ]] || exit 77
missing=0
while IFS= read -r -d '' f; do
  case $f in
    data/* | fuzz/corpus/* | */data/* | examples/* | *.tsv | *.csv | *.json | *.png | *.pdf) continue ;;
    *.md | LICENSE | packaging/windows/*.txt | packaging/windows/qt.conf) continue ;;
    *.ts | *.patch | debian/*) [[ $f != debian/rules ]] && continue ;;
  esac
  [[ -f $f ]] || continue
  if ! head -n 3 "$f" | grep -q 'SPDX-License-Identifier: '; then
    echo "FAIL: $f has no SPDX-License-Identifier line at its top" >&2
    missing=$((missing + 1))
  fi
done < <(git ls-files -z)
[[ $missing -eq 0 ]] || exit 1
echo "licence lines: every source file and script has one"
