// How the definition files are walked byte by byte, with every count checked
// against what the file can still hold.
#include "defs/byte_io.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// Each byte is widened to unsigned before its shift; as a promoted int, a top byte of 0x80 or more
// would be shifted into the sign bit.
uint32_t LoadLittleEndian32(const uint8_t* b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
         static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24;
}

void StoreLittleEndian(std::vector<uint8_t>& out, uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A field filled to its last byte has no NUL; the search then ends at `size` and the whole field
// is the text.
std::string TextBeforeNul(const uint8_t* b, size_t size) {
  const uint8_t* end = std::find(b, b + size, uint8_t{0});
  return std::string(reinterpret_cast<const char*>(b), static_cast<size_t>(end - b));
}

std::string AtByte(const std::string& fileName, size_t offset, const std::string& what) {
  return fileName + ": at byte " + std::to_string(offset) + ": " + what;
}

}  // namespace

ByteReader::ByteReader(std::span<const uint8_t> bytes, std::string fileName)
    : bytes_(bytes), fileName_(std::move(fileName)) {}

// Later failures are often consequences of the first, so the first message and its offset are
// kept.
void ByteReader::Fail(const std::string& what) {
  if (ok()) error_ = AtByte(fileName_, offset_, what);
}

// After an error this hands out zeros and leaves the offset alone, so a visitor can run on without
// reading past the data. At the end of the file the missing bytes stay 0: with only 05 01 left,
// Int gives 0x0105 = 261, and no error is recorded.
void ByteReader::Take(uint8_t* out, size_t size) {
  std::memset(out, 0, size);
  if (!ok()) return;
  size_t available = std::min(size, bytesLeft());
  if (available > 0) std::memcpy(out, bytes_.data() + offset_, available);
  offset_ += available;
}

void ByteReader::Int(int32_t& value) {
  uint8_t b[4];
  Take(b, sizeof b);
  value = static_cast<int32_t>(LoadLittleEndian32(b));
}

void ByteReader::Double(double& value) {
  uint8_t b[8];
  Take(b, sizeof b);
  uint64_t bits = static_cast<uint64_t>(LoadLittleEndian32(b)) |
                  static_cast<uint64_t>(LoadLittleEndian32(b + 4)) << 32;
  value = std::bit_cast<double>(bits);
}

void ByteReader::Name(std::string& text) {
  uint8_t b[NameFieldBytes];
  Take(b, sizeof b);
  text = TextBeforeNul(b, sizeof b);
}

void ByteReader::Text(std::string& text) {
  text.clear();
  if (!ok()) return;
  size_t lengthOffset = offset_;
  if (bytesLeft() < 4) {
    Fail("truncated counted string: its length field lies beyond the end of the file");
    return;
  }
  int32_t length = 0;
  Int(length);
  if (length < 0) {
    offset_ = lengthOffset;
    Fail("counted string with negative length " + std::to_string(length));
    return;
  }
  if (static_cast<size_t>(length) > bytesLeft()) {
    // Back to the length field so the error names its byte. That makes bytesLeft() count the field
    // again, hence the 4 taken off in the message.
    offset_ = lengthOffset;
    Fail("truncated counted string: " + std::to_string(length) + " bytes announced, " +
         std::to_string(bytesLeft() - 4) + " left");
    return;
  }
  text = TextBeforeNul(bytes_.data() + offset_, static_cast<size_t>(length));
  offset_ += static_cast<size_t>(length);
}

// `countOffset` is where the count began, so a failure points at the count and not at what follows
// it. Room is what remains after earlier claims, and a negative room counts as 0. With 50 bytes
// and 16-byte elements, 50 / 16 = 3, so 3 entries pass and 4 fail. An element size of 0 skips the
// test and the division.
bool ByteReader::CheckCount(int32_t count, int64_t elementBytes, size_t countOffset,
                            int64_t alreadyClaimed) {
  auto failAtCount = [&](const std::string& what) {
    offset_ = countOffset;
    Fail(what);
    return false;
  };
  if (count < 0) return failAtCount("negative count " + std::to_string(count));
  int64_t room = static_cast<int64_t>(bytesLeft()) - alreadyClaimed;
  // Division keeps the comparison free of overflow for any count and size.
  if (elementBytes > 0 && count > std::max<int64_t>(room, 0) / elementBytes) {
    return failAtCount("count " + std::to_string(count) + " of entries of at least " + std::to_string(elementBytes) +
                       " bytes each cannot fit in the " + std::to_string(std::max<int64_t>(room, 0)) +
                       " bytes the file has left");
  }
  return true;
}

// A count past the end of the file reads as 0 and passes as an empty list; a refused count becomes
// 0 too, so callers can size lists from it without a check of their own.
void ByteReader::Count(int32_t& count, int64_t elementBytes) {
  size_t at = offset_;
  Int(count);
  if (!ok() || !CheckCount(count, elementBytes, at, claimed_)) count = 0;
}

// Header bytes are tested but not claimed, because reading the nested counts moves the offset over
// them. A refused count is 0 by now and claims nothing.
void ByteReader::HeaderCount(int32_t& count, int64_t contentBytes, int64_t headerBytes) {
  Count(count, contentBytes + headerBytes);
  claimed_ += static_cast<int64_t>(count) * contentBytes;
}

// Zero and negative counts return before CheckCount, which would report a negative one as an
// error; a positive count is still held to the room left.
void ByteReader::LenientCount(int32_t& count, int64_t elementBytes) {
  size_t at = offset_;
  Int(count);
  if (count <= 0) {
    count = 0;
    return;
  }
  if (!ok() || !CheckCount(count, elementBytes, at, claimed_)) count = 0;
}

ByteWriter::ByteWriter(std::vector<uint8_t>& out, std::string fileName)
    : out_(out), fileName_(std::move(fileName)) {}

void ByteWriter::Fail(const std::string& what) {
  if (ok()) error_ = AtByte(fileName_, out_.size(), what);
}

void ByteWriter::Int(int32_t& value) {
  StoreLittleEndian(out_, static_cast<uint32_t>(value), 4);
}

void ByteWriter::Double(double& value) {
  StoreLittleEndian(out_, std::bit_cast<uint64_t>(value), 8);
}

// A name of exactly 260 bytes is allowed and is stored without a NUL. After a failure the full
// field is still appended, cut to 260 bytes if need be, so the caller must look at ok() before
// using the output.
void ByteWriter::Name(std::string& text) {
  if (text.size() > static_cast<size_t>(NameFieldBytes)) {
    Fail("name \"" + text + "\" is " + std::to_string(text.size()) + " bytes; a name field holds " +
         std::to_string(NameFieldBytes));
  } else if (text.find('\0') != std::string::npos) {
    Fail("name holds a NUL byte");
  }
  size_t start = out_.size();
  out_.resize(start + NameFieldBytes, 0);
  std::copy_n(text.begin(), std::min(text.size(), static_cast<size_t>(NameFieldBytes)),
              out_.begin() + static_cast<std::ptrdiff_t>(start));
}

// The stored length includes the closing NUL: "abc" is written as length 4, then its three bytes
// and a 0.
void ByteWriter::Text(std::string& text) {
  if (text.find('\0') != std::string::npos) Fail("text holds a NUL byte");
  int32_t length = static_cast<int32_t>(text.size() + 1);
  Int(length);
  out_.insert(out_.end(), text.begin(), text.end());
  out_.push_back(0);
}

// Nothing is checked here; it is Size that compares the count with the list's length.
void ByteWriter::Count(int32_t& count, int64_t /*elementBytes*/) {
  Int(count);
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be opened";
    return false;
  }
  // The stream buffer iterators take every byte as it is, where formatted reading would skip
  // whitespace.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    error = path + ": cannot be read";
    return false;
  }
  return true;
}

bool WriteWholeFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test below also catches a write that fails only
  // then. A failed open shows there as well.
  out.close();
  if (!out) {
    error = path + ": cannot be written";
    return false;
  }
  return true;
}
