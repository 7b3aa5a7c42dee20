// SPDX-License-Identifier: MIT
// Standard output and error of a program built for the window subsystem when it is started
// from a console, the Windows half. Plain C++.
#pragma once

namespace azimira {

// On Windows, a window-subsystem program started from cmd.exe, PowerShell or a batch file
// gets no console: what it prints to standard output or error is lost. This attaches to the
// console of the process that started it (AttachConsole(ATTACH_PARENT_PROCESS)) and reopens
// on that console (CONOUT$) each of the C streams stdout and stderr, and with them std::cout
// and std::cerr, whose standard handle leads nowhere or to a console. A stream already sent
// to a file, a pipe or another device (`2> err.txt`, `| findstr`, `> nul`) keeps its
// destination. Returns whether the program is on a console: false when the starting process
// has none (a start from Explorer or a shortcut), and on other systems, where it does nothing.
bool UseParentConsole();

}  // namespace azimira
