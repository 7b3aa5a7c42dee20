// SPDX-License-Identifier: MIT
// Starts a window program as cmd.exe starts one typed at its prompt: from a console (a new one,
// of this process), with nothing redirected. It then waits for the program,
// writes the text the console shows to the standard output this process was given (UTF-8, one
// line per console row, trailing blanks dropped) and exits with the program's exit code
// (125 when it could not be started). With --console, the program is a console program, which
// cmd.exe runs on its own console; the console's output code page, as the program left it, is
// written after the text ("code page N").
//   console_start [--console] PROGRAM [ARGUMENTS...]
// scripts/windows-gui uses it under Wine to see what a window program prints to the console it
// was started from.
#include <windows.h>

#include <string>

namespace {

// The command line after this program's own name, as Windows passed it.
const wchar_t* ArgumentsAfterProgramName(const wchar_t* line) {
  if (*line == L'"') {
    ++line;
    while (*line != L'\0' && *line != L'"') ++line;
    if (*line == L'"') ++line;
  } else {
    while (*line != L'\0' && *line != L' ' && *line != L'\t') ++line;
  }
  while (*line == L' ' || *line == L'\t') ++line;
  return line;
}

void WriteUtf8(HANDLE out, const std::wstring& text) {
  if (text.empty()) return;
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                      nullptr, nullptr);
  DWORD written = 0;
  WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

int main() {
  const HANDLE report = GetStdHandle(STD_OUTPUT_HANDLE);
  std::wstring command = ArgumentsAfterProgramName(GetCommandLineW());
  const std::wstring consoleOption = L"--console ";
  const bool consoleProgram = command.rfind(consoleOption, 0) == 0;
  if (consoleProgram) command.erase(0, consoleOption.size());
  if (command.empty()) return 125;

  // A console of this process's own, whose handles become the standard ones, as in cmd.exe.
  FreeConsole();
  if (!AllocConsole()) return 125;
  // Wide rows, so that a long message is not wrapped onto the next row.
  SetConsoleScreenBufferSize(GetStdHandle(STD_OUTPUT_HANDLE), COORD{400, 200});
  // Windows gives a window program started this way neither a console nor standard handles
  // (a console program would get both); it has only its parent's console to attach to. Wine
  // would attach it and hand it the console's handles; DETACHED_PROCESS gives it neither, as
  // Windows does.
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  // The code page a console starts with, which a console program should leave as it is.
  SetConsoleOutputCP(GetACP() == 932 ? 932 : 437);
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE,
                      consoleProgram ? 0 : DETACHED_PROCESS, nullptr, nullptr, &startup,
                      &process)) {
    return 125;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 125;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);

  const HANDLE screen =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (screen != INVALID_HANDLE_VALUE && GetConsoleScreenBufferInfo(screen, &info)) {
    const SHORT width = info.dwSize.X;
    std::wstring row(static_cast<std::size_t>(width), L' ');
    for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
      DWORD read = 0;
      ReadConsoleOutputCharacterW(screen, row.data(), static_cast<DWORD>(width), COORD{0, y},
                                  &read);
      std::wstring line = row.substr(0, read);
      line.erase(line.find_last_not_of(L' ') + 1);
      WriteUtf8(report, line + L"\n");
    }
  }
  if (consoleProgram)
    WriteUtf8(report, L"code page " + std::to_wstring(GetConsoleOutputCP()) + L"\n");
  return static_cast<int>(code);
}
