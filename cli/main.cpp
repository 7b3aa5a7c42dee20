// azimira-cli: the command-line twin of the Azimira window.
#include <iostream>

#include "command_line.h"
#include "windows_console.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  azimira::UseUtf8Console(argc, argv);
  return azimira::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr);
}
