// Hand-made definition-file bytes for the tests: exactly the bytes a file
// holds, written without the library's writers so the tests check the layout
// independently of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RawBytes {
  std::vector<uint8_t> bytes;

  RawBytes& Int(int32_t value) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i)));
    return *this;
  }
  RawBytes& Ints(std::initializer_list<int32_t> values) {
    for (int32_t v : values) Int(v);
    return *this;
  }
  // A 260-byte name field: the text, then NUL padding.
  RawBytes& Name(const std::string& text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.resize(bytes.size() + (260 - text.size()), 0);
    return *this;
  }
  // A counted string whose length counts the terminating NUL.
  RawBytes& Text(const std::string& text) {
    Int(static_cast<int32_t>(text.size() + 1));
    return Raw(text).Raw(std::string(1, '\0'));
  }
  RawBytes& Raw(const std::string& raw) {
    bytes.insert(bytes.end(), raw.begin(), raw.end());
    return *this;
  }
};
