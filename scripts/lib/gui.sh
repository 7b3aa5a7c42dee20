# SPDX-License-Identifier: MIT
# Shared by the scripts that run a program under a virtual X server (source it from bash).
#
#   gui_start [WxHxD]           starts Xvfb (default 640x400x24) on a display number the server
#                               picks and holds itself (-displayfd), so that runs side by side
#                               never share a display; then, when openbox is installed, a
#                               window manager on it. Exports DISPLAY, and XDG_RUNTIME_DIR (a
#                               private folder, mode 700) when it is unset, as a desktop
#                               session would
#   gui_track PID               a process to end on exit (the program under test)
#   gui_wait_window REGEX [S]   prints the id of the first visible window whose name matches
#                               REGEX
#   gui_wait_gone REGEX [S]     returns once no visible window's name matches REGEX
#   gui_move_window ID X Y      moves the window ID's frame to X, Y and returns once the window
#                               is there
#   gui_wait_focus ID [S]       returns once the window ID (or a window inside it) has the
#                               keyboard focus, which the window manager gives
#   gui_wait_clipboard FILE [BEFORE]
#                               writes the clipboard's text to FILE once there is text on it
#                               other than the file BEFORE holds (any text, without BEFORE);
#                               a program answers for the clipboard only after it has handled
#                               every event before the one that set it, so this waits for
#                               those too
#   gui_picture ID              prints a digest of what the window ID shows now
#   gui_wait_drawn ID [BEFORE]  returns once what the window shows has stopped changing (the
#                               same in three looks in a row) and differs from the digest BEFORE
#                               (from gui_picture, taken before the input that changes it)
#   gui_poll COMMAND S WHAT     evaluates COMMAND every tenth of a second until it succeeds;
#                               ends the script with a message naming WHAT (what it waited
#                               for) after S seconds, or once a tracked process has died
#
# Every wait gives up after S seconds (default GUI_TIMEOUT, else 20), with a message; on a
# loaded machine set GUI_TIMEOUT higher. The X server's and the window manager's own messages
# are kept and shown when they fail to start. Everything started here is ended when the
# script exits (scripts/lib/exit.sh).

. "$(dirname "${BASH_SOURCE[0]}")/exit.sh"

gui_pids=()
gui_tracked=()
gui_work=

gui_cleanup() {
  local pid
  for pid in "${gui_tracked[@]}" "${gui_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${gui_tracked[@]}" "${gui_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  [[ -z $gui_work ]] || rm -rf "$gui_work"
}
at_exit gui_cleanup

gui_die() {
  echo "${0##*/}: $*" >&2
  exit 1
}

gui_track() {
  gui_tracked+=("$1")
}

gui_poll() {
  local command=$1 seconds=$2 what=$3 pid
  local tries=$((${seconds%.*} * 10))
  while ((tries-- > 0)); do
    eval "$command" && return 0
    for pid in "${gui_tracked[@]}"; do
      kill -0 "$pid" 2>/dev/null || gui_die "the program ended while waiting for $what"
    done
    sleep 0.1
  done
  gui_die "gave up after $seconds s waiting for $what"
}

# Ends the script with the message given, after the last lines the X server and the window
# manager wrote.
gui_die_with_logs() {
  local log
  for log in "$gui_work/xvfb.log" "$gui_work/openbox.log"; do
    [[ ! -s $log ]] || tail -n 20 "$log" >&2
  done
  gui_die "$@"
}

gui_start() {
  local screen=${1:-640x400x24} seconds=${GUI_TIMEOUT:-20} tries number
  gui_work=$(mktemp -d)
  : >"$gui_work/display"
  # Xvfb takes the first display number whose sockets it can create, and writes the number to
  # the file descriptor given once it listens there. Without -noreset it resets when its
  # first client (the check below) leaves, and a client that connects meanwhile, while
  # servers start and stop beside it, is refused.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
    3>"$gui_work/display" >"$gui_work/xvfb.log" 2>&1 &
  local xvfb=$!
  gui_pids+=("$xvfb")
  tries=$((seconds * 10))
  until read -r number <"$gui_work/display" 2>/dev/null && [[ $number =~ ^[0-9]+$ ]]; do
    kill -0 "$xvfb" 2>/dev/null || gui_die_with_logs "Xvfb did not start"
    ((tries-- > 0)) || gui_die_with_logs "Xvfb did not start within $seconds s"
    sleep 0.1
  done
  export DISPLAY=:$number
  # Without a runtime folder Qt warns and falls back to one shared by every run.
  if [[ -z ${XDG_RUNTIME_DIR:-} ]]; then
    mkdir -m 700 "$gui_work/runtime"
    export XDG_RUNTIME_DIR=$gui_work/runtime
  fi
  xdpyinfo >/dev/null 2>&1 || gui_die_with_logs "Xvfb does not answer on $DISPLAY"
  if command -v openbox >/dev/null; then
    openbox >"$gui_work/openbox.log" 2>&1 &
    local wm=$!
    gui_pids+=("$wm")
    # openbox sets _NET_SUPPORTING_WM_CHECK on the root window once it manages the screen.
    tries=$((seconds * 10))
    until [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]]; do
      kill -0 "$wm" 2>/dev/null ||
        gui_die_with_logs "openbox ended before it managed $DISPLAY"
      ((tries-- > 0)) ||
        gui_die_with_logs "openbox did not start on $DISPLAY within $seconds s"
      sleep 0.1
    done
  fi
}

# Prints the first visible window whose name matches $1, if any.
gui_find_window() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1
}

gui_wait_window() {
  local regex=$1 seconds=${2:-${GUI_TIMEOUT:-20}} id=
  gui_poll 'id=$(gui_find_window "$regex"); [[ -n $id ]]' "$seconds" "a window '$regex'"
  echo "$id"
}

gui_wait_gone() {
  local regex=$1 seconds=${2:-${GUI_TIMEOUT:-20}}
  gui_poll '[[ -z $(gui_find_window "$regex") ]]' "$seconds" "the window '$regex' to close"
}

# Prints the window $1's position on the screen, "X Y".
gui_window_position() {
  xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '
    $1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }'
}

gui_move_window() {
  local id=$1 x=$2 y=$3 left=0 top=0 extents
  # The window manager puts the frame at X, Y; the window's own area is inside the frame's
  # borders and title bar (its extents: left, right, top, bottom).
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ' ')
  if [[ -n $extents ]]; then
    IFS=, read -r left _ top _ <<<"$extents"
  fi
  xdotool windowmove "$id" "$x" "$y"
  gui_poll '[[ $(gui_window_position "$id") == "$((x + left)) $((y + top))" ]]' \
    "${GUI_TIMEOUT:-20}" "window $id at $x, $y"
}

gui_wait_focus() {
  local id=$1 seconds=${2:-${GUI_TIMEOUT:-20}}
  # xdotool names the top-level window that holds the focus, not the window inside it that
  # may hold it.
  gui_poll '[[ $(xdotool getwindowfocus 2>/dev/null) == "$id" ]]' "$seconds" \
    "the keyboard focus on window $id"
}

gui_picture() {
  import -window "$1" rgb:- 2>/dev/null | md5sum
}

gui_wait_drawn() {
  local id=$1 before=${2:-} last= now= same=0
  gui_poll 'last=$now; now=$(gui_picture "$id")
    if [[ $now == "$last" && $now != "$before" ]]; then ((++same)); else same=0; fi
    ((same >= 2))' "${GUI_TIMEOUT:-20}" "window $id to be drawn"
}

gui_wait_clipboard() {
  local file=$1 before=${2:-/dev/null}
  gui_poll 'xclip -selection clipboard -o >"$file" 2>/dev/null && [[ -s $file ]] &&
    ! cmp -s "$file" "$before"' "${GUI_TIMEOUT:-20}" "new text on the clipboard"
}
