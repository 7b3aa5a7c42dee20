# SPDX-License-Identifier: MIT
# Shared by the scripts that run the window under a virtual X server (source it from bash).
#
#   gui_start [WxHxD]         starts Xvfb on a free private display (default 640x400x24) and,
#                             when openbox is installed, a window manager on it; exports DISPLAY,
#                             and XDG_RUNTIME_DIR (a private folder, mode 700) when it is unset,
#                             as a desktop session would
#   gui_track PID             a process to end on exit (the program under test)
#   gui_wait_window REGEX [S] prints the id of the first window whose name matches REGEX,
#                             waiting at most S seconds (default GUI_TIMEOUT, else 20); fails
#                             with a message when none appears or a tracked process has died
#
# Everything started here is ended when the script exits; an exit trap set before sourcing
# this runs after that.

gui_pids=()
gui_tracked=()
gui_runtime=
# An exit trap the script set before sourcing this still runs, after the clean-up here.
gui_previous_exit=$(trap -p EXIT)

gui_cleanup() {
  local pid
  for pid in "${gui_tracked[@]}" "${gui_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${gui_tracked[@]}" "${gui_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  [[ -z $gui_runtime ]] || rm -rf "$gui_runtime"
  if [[ -n $gui_previous_exit ]]; then
    eval "set -- ${gui_previous_exit#trap -- }"
    eval "$1"
  fi
}
trap gui_cleanup EXIT

gui_die() {
  echo "${0##*/}: $*" >&2
  exit 1
}

gui_track() {
  gui_tracked+=("$1")
}

# Waits up to $2 tenths of a second for the command $1 to succeed.
gui_poll() {
  local tries=$2
  while ((tries-- > 0)); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

gui_start() {
  local screen=${1:-640x400x24} n
  # A display number no X server holds (its lock file and socket are both absent).
  for n in $(shuf -i 100-899 -n 50); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] || break
  done
  Xvfb ":$n" -screen 0 "$screen" -nolisten tcp >/dev/null 2>&1 &
  gui_pids+=($!)
  export DISPLAY=:$n
  # Without a runtime folder Qt warns and falls back to one shared by every run.
  if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    gui_runtime=$(mktemp -d)
    export XDG_RUNTIME_DIR=$gui_runtime
  fi
  gui_poll 'xdpyinfo >/dev/null 2>&1' 100 || gui_die "Xvfb did not start on $DISPLAY"
  if command -v openbox >/dev/null; then
    openbox >/dev/null 2>&1 &
    gui_pids+=($!)
    # openbox sets _NET_SUPPORTING_WM_CHECK on the root window once it manages the screen.
    gui_poll '[[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]' 50 ||
      gui_die "openbox did not start on $DISPLAY"
  fi
}

gui_wait_window() {
  local regex=$1 seconds=${2:-${GUI_TIMEOUT:-20}} id pid
  local tries=$((seconds * 10))
  while ((tries-- > 0)); do
    id=$(xdotool search --onlyvisible --name "$regex" 2>/dev/null | head -n1 || true)
    if [[ -n "$id" ]]; then
      echo "$id"
      return 0
    fi
    for pid in "${gui_tracked[@]}"; do
      kill -0 "$pid" 2>/dev/null || gui_die "the program ended before its window '$regex' appeared"
    done
    sleep 0.1
  done
  gui_die "no window '$regex' within ${seconds} s"
}
