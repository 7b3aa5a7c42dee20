# SPDX-License-Identifier: MIT
# Shared by the scripts that build for Windows and run the programs under Wine (source it from
# bash):
#
#   windows_third_party BUILD  sets erfa_src and geographiclib_src to the sources of ERFA and
#                              GeographicLib in BUILD/_deps, fetching them the first time.
#                              Debian has no MinGW build of either: the cross builds compile
#                              them from Debian's source packages (scripts/lib/deb-src.sh,
#                              kept in BUILD/_deps/apt)
#   wine_prefix_new DIR        makes DIR a new Wine prefix and exports WINEPREFIX: no prompts
#                              for Mono or Gecko, no debug chatter, one Wine server for the
#                              prefix (so that a registry change holds at once for the next
#                              program; it is ended when the script exits), and the fonts
#                              every Windows has in C:\windows\Fonts

. "$(dirname "${BASH_SOURCE[0]}")/exit.sh"

windows_third_party() {
  local build=$1
  erfa_src=$build/_deps/erfa-source
  geographiclib_src=$build/_deps/geographiclib-source
  if [[ ! -f $erfa_src/src/erfa.h || ! -f $geographiclib_src/src/TransverseMercator.cpp ]]; then
    . "$(dirname "${BASH_SOURCE[0]}")/deb-src.sh"
    deb_src_upstream "$build/_deps/apt" "$build/_deps" erfa geographiclib || return 1
  fi
}

wine_prefix_new() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  mkdir -p "$WINEPREFIX"
  at_exit "WINEPREFIX='$WINEPREFIX' wineserver -k >/dev/null 2>&1"
  wineserver -p
  wineboot -i >/dev/null 2>&1
  # Windows keeps Tahoma and its other system fonts in C:\windows\Fonts. Debian's Wine looks
  # for its own fonts (fonts-wine, in /usr/share/wine/fonts) in another folder and never reads
  # them, so without these the prefix has no Tahoma and a window is drawn in some face the
  # host's fontconfig offers. Japanese faces come from the host (IPAGothic).
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
}
