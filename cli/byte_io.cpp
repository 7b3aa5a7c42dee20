// SPDX-License-Identifier: MIT
#include "byte_io.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <istream>
#include <ostream>

#include "console_text.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace azimira {

namespace {

std::string SystemReason(int error) {
  return std::strerror(error);
}

bool IsPipeOrTerminal(int descriptor) {
#ifdef _WIN32
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
  if (handle == INVALID_HANDLE_VALUE) return false;
  const DWORD type = GetFileType(handle);
  return type == FILE_TYPE_PIPE || type == FILE_TYPE_CHAR;
#else
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return false;
  return S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || isatty(descriptor) != 0;
#endif
}

}  // namespace

DescriptorSource::DescriptorSource(int descriptor, bool owned)
    : descriptor_(descriptor), owned_(owned), interactive_(IsPipeOrTerminal(descriptor)) {}

DescriptorSource::~DescriptorSource() {
  if (!owned_) return;
#ifdef _WIN32
  _close(descriptor_);
#else
  close(descriptor_);
#endif
}

std::ptrdiff_t DescriptorSource::Read(char* buffer, std::size_t capacity) {
  for (;;) {
#ifdef _WIN32
    const int got = _read(descriptor_, buffer,
                          static_cast<unsigned>(capacity > 1u << 30 ? 1u << 30 : capacity));
#else
    const ssize_t got = read(descriptor_, buffer, capacity);
#endif
    if (got >= 0) return got;
    if (errno == EINTR) continue;
    failureReason_ = SystemReason(errno);
    return -1;
  }
}

std::unique_ptr<DescriptorSource> DescriptorSource::OpenFile(const std::string& path,
                                                             std::string& reason) {
#ifdef _WIN32
  // The path arrives as UTF-8 and is opened by its wide name.
  const std::filesystem::path name(std::u8string(path.begin(), path.end()));
  // Windows refuses to open a directory with "permission denied": say what it is.
  std::error_code error;
  if (std::filesystem::is_directory(name, error)) {
    reason = SystemReason(EISDIR);
    return nullptr;
  }
  const int descriptor = _wopen(name.c_str(), _O_RDONLY | _O_BINARY);
#else
  int descriptor;
  do {
    descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (descriptor < 0 && errno == EINTR);
#endif
  if (descriptor < 0) {
    reason = SystemReason(errno);
    return nullptr;
  }
  struct stat status {};
  if (fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
    reason = SystemReason(EISDIR);
#ifdef _WIN32
    _close(descriptor);
#else
    close(descriptor);
#endif
    return nullptr;
  }
  return std::make_unique<DescriptorSource>(descriptor, true);
}

DescriptorSink::DescriptorSink(int descriptor)
    : descriptor_(descriptor),
      console_((descriptor == 1 || descriptor == 2) && StreamIsConsole(descriptor)) {}

bool DescriptorSink::Write(std::string_view bytes) {
  if (failed()) return false;
  if (console_) {
    if (WriteToConsole(descriptor_, bytes, pending_)) return true;
    failureReason_ = "the console refused the text";
    return false;
  }
  while (!bytes.empty()) {
#ifdef _WIN32
    const int wrote =
        _write(descriptor_, bytes.data(),
               static_cast<unsigned>(bytes.size() > 1u << 30 ? 1u << 30 : bytes.size()));
#else
    const ssize_t wrote = write(descriptor_, bytes.data(), bytes.size());
#endif
    if (wrote < 0) {
      if (errno == EINTR) continue;
      failureReason_ = SystemReason(errno);
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

std::ptrdiff_t StreamSource::Read(char* buffer, std::size_t capacity) {
  if (in_.bad()) {
    failureReason_ = "the input stream failed";
    return -1;
  }
  in_.read(buffer, static_cast<std::streamsize>(capacity));
  if (in_.bad()) {
    failureReason_ = "the input stream failed";
    return -1;
  }
  return static_cast<std::ptrdiff_t>(in_.gcount());
}

bool StreamSink::Write(std::string_view bytes) {
  if (failed()) return false;
  out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out_.flush();
  if (!out_) {
    failureReason_ = "the output stream failed";
    return false;
  }
  return true;
}

}  // namespace azimira
