# SPDX-License-Identifier: MIT
# Fetches Debian source packages with apt-get, through deb-src entries derived from this
# machine's own apt sources (scripts/lib/apt-sources.sh: deb822 and one-line files), kept
# in a private folder so the machine's apt set-up is left as it is. Source it from bash:
#   . scripts/lib/deb-src.sh
#   deb_src_fetch <apt-dir> <dest-dir> <package>[=<version>]... [--download-only]
# <apt-dir> holds the derived lists and apt's state; <dest-dir> receives the source package
# (unpacked with dpkg-source -x, so Debian's patches apply, unless --download-only).

. "$(dirname "${BASH_SOURCE[0]}")/apt-sources.sh"

# Writes the derived deb-src entries into <apt-dir>/sources.
deb_src_derive() {
  local apt_dir=$1 f
  rm -rf "$apt_dir/sources" && mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial"
  while IFS= read -r f; do
    # Each stanza becomes a source-only stanza of the same archives.
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources/$(basename "$f")"
  done < <(apt_source_files deb822)
  local one_line=()
  mapfile -t one_line < <(apt_source_files one-line)
  if [[ ${#one_line[@]} -gt 0 ]]; then
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "${one_line[@]}" \
      >"$apt_dir/sources/derived.list"
  fi
  if ! grep -qs -e '^Types: deb-src' -e '^deb-src' "$apt_dir"/sources/*; then
    echo "deb-src: no apt sources on this machine to derive source entries from" >&2
    return 1
  fi
}

deb_src_apt() {
  local apt_dir=$1
  shift
  apt-get -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt_dir/sources" \
    -o "Dir::State::Lists=$apt_dir/lists" -o Debug::NoLocking=1 -o APT::Sandbox::User=root \
    -o Dir::Cache::Archives="$apt_dir/archives" -qq "$@"
}

deb_src_fetch() {
  local apt_dir=$1 dest=$2
  shift 2
  local packages=() opts=() arg
  for arg in "$@"; do
    if [[ $arg == --download-only ]]; then opts+=(--download-only); else packages+=("$arg"); fi
  done
  deb_src_derive "$apt_dir" || return 1
  mkdir -p "$apt_dir/archives/partial" "$dest"
  deb_src_apt "$apt_dir" update || return 1
  (cd "$dest" && deb_src_apt "$apt_dir" source "${opts[@]}" "${packages[@]}")
}

# Fetches Debian's source packages (one apt-get call) into <apt-dir>/download and unpacks the
# upstream source (the .orig tarball) of each into <deps-dir>/<package>-source. For the
# third-party libraries that Debian has no MinGW build of: the cross builds compile them.
#   deb_src_upstream <apt-dir> <deps-dir> <package>...
deb_src_upstream() {
  local apt_dir=$1 deps=$2
  shift 2
  rm -rf "$apt_dir" && mkdir -p "$apt_dir/download"
  echo "deb-src: fetching the source packages $*" >&2
  deb_src_fetch "$apt_dir" "$apt_dir/download" "$@" --download-only || return 1
  local package orig
  for package in "$@"; do
    orig=$(compgen -G "$apt_dir/download/${package}_*.orig.tar.*" | head -n1)
    [[ -n $orig ]] || {
      echo "deb-src: no upstream tarball of $package" >&2
      return 1
    }
    rm -rf "$deps/$package-source" && mkdir -p "$deps/$package-source"
    tar -xf "$orig" -C "$deps/$package-source" --strip-components=1
  done
}
