# SPDX-License-Identifier: MIT
# A clean Debian 12 system to install and run the programs in, as on a user's machine (source
# it from bash; root only):
#
#   clean_system_open CACHE  makes the clean system once (debootstrap, bookworm, minbase, from
#                            the archive this machine's apt uses) in CACHE/bookworm-root and
#                            keeps it; then sets up a throw-away copy of it in
#                            CACHE/bookworm-check (clean_root): /proc, a /dev/shm and the
#                            downloaded packages (kept between runs in CACHE/apt-archives,
#                            outside the system's file lists) mounted, services never started.
#                            One run at a time per cache: a second waits for the first (a
#                            lock). The mounts are undone when the script exits
#   clean_run COMMAND...     runs COMMAND in the copy, with an empty environment but PATH,
#                            HOME, LANG=C.UTF-8 and DEBIAN_FRONTEND=noninteractive (NAME=VALUE
#                            words before COMMAND add to it)
#   clean_apt_get ARGS...    apt-get -y --no-install-recommends in the copy (--install-recommends
#                            among ARGS, coming later, takes the recommended packages too); its
#                            output goes to CACHE/apt.log, whose end is shown when it fails
#   clean_file_list          every file of the copy, sorted, except what only records or caches
#                            the package manager's work
#   clean_system_close       undoes the mounts
#   clean_system_discard     undoes the mounts and removes the copy

. "$(dirname "${BASH_SOURCE[0]}")/exit.sh"
. "$(dirname "${BASH_SOURCE[0]}")/apt-sources.sh"

clean_cache=
clean_root=
clean_mounted=()

clean_system_open() {
  clean_cache=$1
  local base=$clean_cache/bookworm-root archives=$clean_cache/apt-archives m mirror
  clean_root=$clean_cache/bookworm-check
  mkdir -p "$clean_cache"
  exec {clean_lock}>"$clean_cache/bookworm.lock"
  if ! flock -n "$clean_lock"; then
    echo "${0##*/}: waiting for another run in the clean system of $clean_cache to end" >&2
    flock "$clean_lock"
  fi
  if [[ ! -f $base.complete ]]; then
    mirror=$(apt_archive bookworm main) || return 1
    echo "${0##*/}: making a clean Debian 12 system in $base from $mirror" >&2
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror" >"$clean_cache/debootstrap.log" 2>&1 ||
      {
        tail -n 20 "$clean_cache/debootstrap.log" >&2
        return 1
      }
    touch "$base.complete"
  fi

  at_exit clean_system_close
  # What a run that was stopped left mounted.
  for m in "$clean_root/proc" "$clean_root/dev/shm" "$clean_root/var/cache/apt/archives"; do
    if mountpoint -q "$m" 2>/dev/null; then umount "$m"; fi
  done
  rm -rf --one-file-system "$clean_root"
  cp -a "$base" "$clean_root"
  mkdir -p "$archives/partial" "$clean_root/dev/shm"
  mount -t proc proc "$clean_root/proc" && clean_mounted+=("$clean_root/proc")
  mount -t tmpfs tmpfs "$clean_root/dev/shm" && clean_mounted+=("$clean_root/dev/shm")
  mount --bind "$archives" "$clean_root/var/cache/apt/archives" &&
    clean_mounted+=("$clean_root/var/cache/apt/archives")
  printf '#!/bin/sh\nexit 101\n' >"$clean_root/usr/sbin/policy-rc.d"
  chmod +x "$clean_root/usr/sbin/policy-rc.d"
  : >"$clean_cache/apt.log"
}

clean_run() {
  chroot "$clean_root" /usr/bin/env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

clean_apt_get() {
  clean_run apt-get -y -q -o=Dpkg::Use-Pty=0 --no-install-recommends "$@" \
    >>"$clean_cache/apt.log" 2>&1 || {
    tail -n 30 "$clean_cache/apt.log" >&2
    return 1
  }
}

clean_file_list() {
  clean_run find / -xdev \( -path /proc -o -path /dev -o -path /tmp -o -path /run \
    -o -path /var/log -o -path /var/cache/apt -o -path /var/lib/apt/lists \
    -o -path /var/cache/debconf -o -path /var/cache/ldconfig -o -path "/var/lib/dpkg/*-old" \
    -o -path /var/lib/apt/extended_states \) -prune -o -print | sort
}

clean_system_close() {
  local i
  for ((i = ${#clean_mounted[@]} - 1; i >= 0; i--)); do
    umount "${clean_mounted[i]}" 2>/dev/null || true
  done
  clean_mounted=()
}

clean_system_discard() {
  clean_system_close
  rm -rf --one-file-system "$clean_root"
}
