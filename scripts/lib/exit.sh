# SPDX-License-Identifier: MIT
# Clean-up when a script ends, however it ends (source it from bash):
#
#   at_exit COMMAND   runs COMMAND (a string, evaluated) when the script exits, before every
#                     command registered earlier (last in, first out); one that fails does
#                     not stop the others, nor change the script's exit status
#
# TERM and INT end the script through the same path (status 143 and 130), so a script stopped
# by timeout or Ctrl-C leaves nothing running behind it. An exit trap the script set before
# sourcing this runs last. A subshell that registers commands runs its own when it exits,
# never its parent's.

# Sets up the exit trap of the current shell, with no commands yet.
exit_install() {
  exit_hooks_shell=$BASHPID
  exit_hooks=()
  exit_previous_trap=
  # (In a subshell trap -p still shows the parent's trap, which is not the subshell's.)
  if [[ $BASHPID == "$$" ]]; then
    exit_previous_trap=$(trap -p EXIT)
  fi
  trap exit_run_hooks EXIT
  trap 'exit 143' TERM
  trap 'exit 130' INT
}

exit_run_hooks() {
  local i
  for ((i = ${#exit_hooks[@]} - 1; i >= 0; i--)); do
    eval "${exit_hooks[i]}" || true
  done
  exit_hooks=()
  if [[ -n $exit_previous_trap ]]; then
    eval "set -- ${exit_previous_trap#trap -- }"
    eval "$1" || true
  fi
}

at_exit() {
  [[ ${exit_hooks_shell:-} == "$BASHPID" ]] || exit_install
  exit_hooks+=("$1")
}

[[ ${exit_hooks_shell:-} == "$BASHPID" ]] || exit_install
