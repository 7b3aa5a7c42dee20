// SPDX-License-Identifier: MIT
// Byte input and output of azimira-cli: standard streams and files by their descriptors, so a
// write failure is seen at once with the system's reason and a pipe is read as its data comes;
// in-memory streams for the tests and the fuzz target.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace azimira {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Reads up to `capacity` bytes, returning what a single read gives: 0 at the end of the
  // input, -1 on a failure (failureReason() then says why).
  virtual std::ptrdiff_t Read(char* buffer, std::size_t capacity) = 0;
  // True when the data come from a pipe or a terminal, which a coprocess feeds line by line.
  virtual bool Interactive() const { return false; }
  const std::string& failureReason() const { return failureReason_; }

 protected:
  std::string failureReason_;
};

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  // Writes all of `bytes`; false on a failure (failureReason() then says why).
  virtual bool Write(std::string_view bytes) = 0;
  bool failed() const { return !failureReason_.empty(); }
  const std::string& failureReason() const { return failureReason_; }

 protected:
  std::string failureReason_;
};

// A descriptor: 0, 1 or 2 of the process, or a file this program opened (then owned and
// closed by the destructor).
class DescriptorSource : public ByteSource {
 public:
  explicit DescriptorSource(int descriptor, bool owned = false);
  DescriptorSource(const DescriptorSource&) = delete;
  DescriptorSource& operator=(const DescriptorSource&) = delete;
  ~DescriptorSource() override;
  std::ptrdiff_t Read(char* buffer, std::size_t capacity) override;
  bool Interactive() const override { return interactive_; }

  // Opens a file by its UTF-8 path for reading; nullptr when it cannot be read (a
  // directory, say), with the system's reason in `reason`.
  static std::unique_ptr<DescriptorSource> OpenFile(const std::string& path, std::string& reason);

 private:
  int descriptor_;
  bool owned_;
  bool interactive_;
};

// Standard output or error (1, 2) on a Windows console gets the text as characters, whatever
// the console's code page; a file or a pipe gets the UTF-8 bytes.
class DescriptorSink : public ByteSink {
 public:
  explicit DescriptorSink(int descriptor);
  bool Write(std::string_view bytes) override;

 private:
  int descriptor_;
  bool console_;
  std::string pending_;  // a UTF-8 sequence cut at the end of the last write to the console
};

// In-memory streams.
class StreamSource : public ByteSource {
 public:
  explicit StreamSource(std::istream& in, bool interactive = false)
      : in_(in), interactive_(interactive) {}
  std::ptrdiff_t Read(char* buffer, std::size_t capacity) override;
  bool Interactive() const override { return interactive_; }

 private:
  std::istream& in_;
  bool interactive_;
};

class StreamSink : public ByteSink {
 public:
  explicit StreamSink(std::ostream& out) : out_(out) {}
  bool Write(std::string_view bytes) override;

 private:
  std::ostream& out_;
};

}  // namespace azimira
