# SPDX-License-Identifier: MIT
# The Windows build of the project against the shared Qt of scripts/windows-qt: the programs
# (the window azimira.exe, the field book, azimira-cli.exe) and the tests that need Qt,
# cross-compiled with MinGW-w64 and linked to the compiler's runtime DLLs (as Qt's DLLs are).
# Source it from bash, then
#   windows_gui_build <root> <build-dir>
# It sets windows_qt (Qt's prefix) and windows_runtime_dlls (the compiler's runtime DLLs the
# programs need beside them: libgcc_s_seh-1, libstdc++-6, libwinpthread-1), and exports
# WINEPATH so that programs in the build folder find Qt and the runtime under Wine.

. "$(dirname "${BASH_SOURCE[0]}")/windows.sh"

windows_gui_build() {
  local root=$1 build=$2
  windows_qt=$("$root/scripts/windows-qt")
  local erfa_src geographiclib_src
  windows_third_party "$build" || return 1

  windows_runtime_dlls=()
  local dll path
  for dll in libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll; do
    path=$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")
    if [[ ! -f $path ]]; then
      echo "windows-gui: the compiler's $dll is not found" >&2
      return 1
    fi
    windows_runtime_dlls+=("$(realpath "$path")")
  done

  # Qt's toolchain file sets up the host tools and Qt's prefix, then loads the project's own.
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$windows_qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DAZIMIRA_MINGW_SHARED_RUNTIME=ON -DAZIMIRA_BUILD_BENCHMARKS=OFF \
    -DAZIMIRA_WARNINGS_AS_ERRORS=ON \
    -DAZIMIRA_ERFA_SOURCE_DIR="$erfa_src" \
    -DAZIMIRA_GEOGRAPHICLIB_SOURCE_DIR="$geographiclib_src" >/dev/null || return 1
  # What needs Qt, and what ships; the rest is built and tested by scripts/windows-test.
  local targets=(azimira azimira-cli azimira_help window_tests window_size_rule_test)
  # (Asked of the configured tree: the build tree's help/ folder hides Ninja's "help" target.)
  if [[ -d $build/fieldbook/CMakeFiles/azimira-fieldbook.dir ]]; then
    targets+=(azimira-fieldbook fieldbook_window_tests console_start)
  fi
  cmake --build "$build" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" \
    --target "${targets[@]}" || return 1

  local dirs=("$windows_qt/bin") d
  for path in "${windows_runtime_dlls[@]}"; do dirs+=("$(dirname "$path")"); done
  # Wine's drive Z: is the root of the file system.
  WINEPATH=
  for d in "${dirs[@]}"; do WINEPATH+="${WINEPATH:+;}Z:${d//\//\\}"; done
  export WINEPATH
}
