// azimira-cli: the command-line twin of the Azimira window.
#include <iostream>

#include "command_line.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return azimira::RunCommandLine(argc, argv, std::cin, std::cout, std::cerr);
}
