// SPDX-License-Identifier: MIT
// azimira-cli: the command-line twin of the Azimira window.
#include <chrono>
#include <csignal>

#include "byte_io.h"
#include "command_line.h"
#include "windows_console.h"

int main(int argc, char** argv) {
  azimira::UseUtf8Console(argc, argv);
#ifdef SIGPIPE
  // A closed pipe is a write failure like any other: reported with its reason, not a
  // silent death by signal.
  std::signal(SIGPIPE, SIG_IGN);
#endif
  azimira::DescriptorSource in(0);
  azimira::DescriptorSink out(1);
  azimira::DescriptorSink err(2);
  return azimira::RunCommandLine(argc, argv, in, out, err, std::chrono::system_clock::now());
}
