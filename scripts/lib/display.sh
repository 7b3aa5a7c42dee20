# A private X display for programs that need one (Wine's windows, screenshots), started by the
# script that sources this file and stopped by private_display_stop (call it from the script's
# exit trap). Source it from bash:
#   . scripts/lib/display.sh
#   private_display_start [WIDTHxHEIGHT]   # sets and exports DISPLAY
private_display_pid=

private_display_start() {
  local size=${1:-1024x768} fd_file
  fd_file=$(mktemp)
  # -displayfd: the server picks a free display number and writes it once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
  private_display_pid=$!
  local tries=0
  while [[ ! -s $fd_file ]]; do
    if ! kill -0 "$private_display_pid" 2>/dev/null || ((++tries > 100)); then
      echo "display: Xvfb did not start" >&2
      rm -f "$fd_file"
      return 1
    fi
    sleep 0.1
  done
  DISPLAY=:$(tr -d '[:space:]' <"$fd_file")
  export DISPLAY
  rm -f "$fd_file"
}

private_display_stop() {
  if [[ -n $private_display_pid ]]; then
    kill "$private_display_pid" 2>/dev/null || true
    wait "$private_display_pid" 2>/dev/null || true
    private_display_pid=
  fi
}
