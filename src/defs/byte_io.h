// Byte-level reading and writing of the definition files.
//
// ByteReader walks a whole file held in memory; ByteWriter appends to a byte
// vector. Both offer the same operations (Int, Double, Name, Text, Count,
// Size, Fixed), so each file format is described once, by a template
// `Visit(Io&, Record&)` that the reader and the writer both run: the reading
// and the writing of a layout cannot drift apart.
//
// The reader never throws and never allocates from an unchecked count: a count
// or string length that cannot fit in the bytes left stops it with an error
// naming the file and byte offset. Ints and blocks that lie beyond the end of
// the file read as zero (the bytes that are there are used, the rest stay 0).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Width of a fixed name field (a relative path in Shift-JIS, NUL padded).
inline constexpr int32_t NameFieldBytes = 260;

class ByteReader {
public:
  static constexpr bool Reading = true;

  ByteReader(std::span<const uint8_t> bytes, std::string fileName);

  // One little-endian 32-bit int; past the end it reads as 0.
  void Int(int32_t& value);
  // One little-endian IEEE double; past the end it reads as 0.
  void Double(double& value);
  // A 260-byte name field: the bytes before the first NUL.
  void Name(std::string& text);
  // A counted string: length N (NUL included), then N bytes; the text ends at
  // the first NUL. A length that does not fit in the file is an error.
  void Text(std::string& text);

  // A list count whose `elementBytes`-sized elements follow in the file. A
  // negative count, or one whose elements cannot fit in the bytes left (less
  // the bytes already claimed by earlier counts of the same header), is an
  // error and reads as 0.
  void Count(int32_t& count, int64_t elementBytes);
  // Like Count, for the header sections that give all counts before the
  // contents. Each element takes `headerBytes` more of the header itself (the
  // nested counts still to come) and `contentBytes` of the contents after the
  // header; the content bytes stay claimed until EndHeader, so later counts of
  // the same header must fit in what is left over.
  void HeaderCount(int32_t& count, int64_t contentBytes, int64_t headerBytes = 0);
  void EndHeader() { claimed_ = 0; }
  // A count where "0 or less" simply means an empty list (scenario files).
  void LenientCount(int32_t& count, int64_t elementBytes);

  // Makes `list` hold `count` zero-filled elements.
  template <class T>
  void Size(std::vector<T>& list, int32_t count, const char* /*what*/) {
    list.assign(ok() && count > 0 ? static_cast<size_t>(count) : 0, T{});
  }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  size_t offset() const { return offset_; }
  size_t bytesLeft() const { return bytes_.size() - offset_; }
  // Records an error at the current offset (the first error wins).
  void Fail(const std::string& what);

private:
  // Copies up to `size` bytes into `out` (zero-filled first) and moves on.
  void Take(uint8_t* out, size_t size);
  bool CheckCount(int32_t count, int64_t elementBytes, size_t countOffset, int64_t alreadyClaimed);

  std::span<const uint8_t> bytes_;
  std::string fileName_;
  size_t offset_ = 0;
  int64_t claimed_ = 0;
  std::string error_;
};

class ByteWriter {
public:
  static constexpr bool Reading = false;

  ByteWriter(std::vector<uint8_t>& out, std::string fileName);

  void Int(int32_t& value);
  void Double(double& value);
  // Fails on a name longer than the field or holding a NUL.
  void Name(std::string& text);
  // Fails on a text holding a NUL (it would end the text early on reading).
  void Text(std::string& text);
  void Count(int32_t& count, int64_t elementBytes);
  void HeaderCount(int32_t& count, int64_t contentBytes, int64_t /*headerBytes*/ = 0) {
    Count(count, contentBytes);
  }
  void EndHeader() {}
  void LenientCount(int32_t& count, int64_t elementBytes) { Count(count, elementBytes); }

  // Checks that `list` holds the `count` elements its count announced (lists
  // that share one count in the file must be equally long).
  template <class T>
  void Size(std::vector<T>& list, int32_t count, const char* what) {
    if (ok() && list.size() != static_cast<size_t>(count)) {
      Fail(std::string(what) + " has " + std::to_string(list.size()) + " entries where " +
           std::to_string(count) + " are expected");
    }
  }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  size_t offset() const { return out_.size(); }
  void Fail(const std::string& what);

private:
  std::vector<uint8_t>& out_;
  std::string fileName_;
  std::string error_;
};

// The number of elements of a list as the file's 32-bit count.
template <class T>
int32_t CountOf(const std::vector<T>& list) {
  return static_cast<int32_t>(list.size());
}

// Reads a whole file into memory. False (with `error`) when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);
// Writes `bytes` to `path`, replacing it. False (with `error`) on failure.
bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
