// SPDX-License-Identifier: MIT
// Runs a program several times, each in a process of its own, and prints the medians of its
// wall time and peak resident memory (getrusage of the child through wait4). A program that
// writes a line "first-paint <ns>" (CLOCK_MONOTONIC, shared by all processes) also gets the
// time from its fork to that moment.
//
//   azimira-measure [--runs N] [--label TEXT] [--rows N] [--target-paint-ms MS]
//                   [--target-rss-mb MB] [--target-rows-per-s R] -- PROGRAM [ARGS...]
//
// --rows N turns the wall time into rows per second (a batch of N rows). Exits 1 when a run
// fails (non-zero exit status or a signal), 0 otherwise; targets are reported, not enforced.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

long long NowNs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct RunResult {
  double wallMs = 0;
  std::optional<double> paintMs;
  double rssMb = 0;
};

std::optional<RunResult> RunOnce(char** argv) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    std::perror("measure: pipe");
    return std::nullopt;
  }
  const long long start = NowNs();
  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("measure: fork");
    return std::nullopt;
  }
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execvp(argv[0], argv);
    std::fprintf(stderr, "measure: cannot run %s: %s\n", argv[0], std::strerror(errno));
    _exit(127);
  }
  close(pipeFds[1]);
  // Keep only the lines that carry a mark; everything else the program prints is dropped.
  std::string pending;
  std::optional<long long> paintNs;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    pending.append(buffer, static_cast<size_t>(got));
    size_t lineStart = 0, lineEnd;
    while ((lineEnd = pending.find('\n', lineStart)) != std::string::npos) {
      if (pending.compare(lineStart, 12, "first-paint ") == 0) {
        paintNs = std::atoll(pending.c_str() + lineStart + 12);
      }
      lineStart = lineEnd + 1;
    }
    pending.erase(0, lineStart);
    // A long unfinished line cannot be a mark; drop it so a big output costs no memory.
    if (pending.size() > 64 && !pending.starts_with("first-paint")) pending.clear();
  }
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("measure: wait4");
      return std::nullopt;
    }
  }
  const long long end = NowNs();
  if (WIFSIGNALED(status)) {
    std::fprintf(stderr, "measure: %s killed by signal %d\n", argv[0], WTERMSIG(status));
    return std::nullopt;
  }
  if (WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "measure: %s exited with %d\n", argv[0], WEXITSTATUS(status));
    return std::nullopt;
  }
  RunResult r;
  r.wallMs = (end - start) / 1e6;
  if (paintNs) r.paintMs = (*paintNs - start) / 1e6;
  r.rssMb = usage.ru_maxrss / 1024.0;  // ru_maxrss is in KiB
  return r;
}

const char* Verdict(bool met) {
  return met ? "met" : "MISSED";
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 5;
  std::string label = "run";
  long rows = 0;
  double targetPaintMs = 0, targetRssMb = 0, targetRowsPerS = 0;
  int i = 1;
  for (; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "measure: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--") {
      ++i;
      break;
    } else if (a == "--runs") {
      runs = std::max(1, std::atoi(value()));
    } else if (a == "--label") {
      label = value();
    } else if (a == "--rows") {
      rows = std::atol(value());
    } else if (a == "--target-paint-ms") {
      targetPaintMs = std::atof(value());
    } else if (a == "--target-rss-mb") {
      targetRssMb = std::atof(value());
    } else if (a == "--target-rows-per-s") {
      targetRowsPerS = std::atof(value());
    } else {
      std::fprintf(stderr, "measure: unknown option %s\n", a.c_str());
      return 2;
    }
  }
  if (i >= argc) {
    std::fprintf(stderr, "usage: azimira-measure [options] -- PROGRAM [ARGS...]\n");
    return 2;
  }
  char** program = argv + i;

  std::vector<double> wall, paint, rss;
  for (int k = 0; k < runs; ++k) {
    const auto r = RunOnce(program);
    if (!r) return 1;
    wall.push_back(r->wallMs);
    rss.push_back(r->rssMb);
    if (r->paintMs) paint.push_back(*r->paintMs);
  }
  std::printf("%s (median of %d runs):\n", label.c_str(), runs);
  std::printf("  wall time: %.1f ms (min %.1f, max %.1f)\n", Median(wall),
              *std::min_element(wall.begin(), wall.end()),
              *std::max_element(wall.begin(), wall.end()));
  if (rows > 0) {
    const double rate = rows / (Median(wall) / 1000);
    std::printf("  throughput: %.0f rows/s for %ld rows", rate, rows);
    if (targetRowsPerS > 0)
      std::printf(" (target %.0f): %s", targetRowsPerS, Verdict(rate >= targetRowsPerS));
    std::printf("\n");
  }
  if (!paint.empty()) {
    const double m = Median(paint);
    std::printf("  time to first paint: %.1f ms (min %.1f, max %.1f)", m,
                *std::min_element(paint.begin(), paint.end()),
                *std::max_element(paint.begin(), paint.end()));
    if (targetPaintMs > 0)
      std::printf(" (target < %.0f ms): %s", targetPaintMs, Verdict(m < targetPaintMs));
    std::printf("\n");
  } else if (targetPaintMs > 0) {
    std::printf("  time to first paint: no paint reported: MISSED\n");
  }
  const double m = Median(rss);
  std::printf("  peak resident memory: %.1f MB", m);
  if (targetRssMb > 0)
    std::printf(" (target < %.0f MB): %s", targetRssMb, Verdict(m < targetRssMb));
  std::printf("\n");
  return 0;
}
