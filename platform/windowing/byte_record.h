#pragma once

// Plain records of numbers, byte strings and UTF-16 texts, as the window namespace's frames and the state
// shared through it are written: numbers in host byte order, strings behind a 32-bit length. For the
// platform's services.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// Writes a record; with `length_prefix`, the record starts with its own length (that word excluded).
class ByteWriter {
 public:
  explicit ByteWriter(bool length_prefix = false) : prefixed_(length_prefix) {
    if (prefixed_) {
      bytes_.resize(sizeof(std::uint32_t));
    }
  }

  template <typename Number>
  void Put(Number value) {
    static_assert(std::is_trivially_copyable_v<Number>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    bytes_.insert(bytes_.end(), bytes, bytes + sizeof value);
  }
  void PutBytes(std::span<const std::byte> bytes) {
    Put(static_cast<std::uint32_t>(bytes.size()));
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
  }
  void PutText(const std::u16string& text) { PutBytes(std::as_bytes(std::span(text))); }
  std::vector<std::byte> Finish() {
    if (prefixed_) {
      const auto length = static_cast<std::uint32_t>(bytes_.size() - sizeof(std::uint32_t));
      std::memcpy(bytes_.data(), &length, sizeof length);
    }
    return std::move(bytes_);
  }

 private:
  bool prefixed_ = false;
  std::vector<std::byte> bytes_;
};

// Reads a record; every getter fails, leaving the rest unread, when too little is left.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::byte> body) : rest_(body) {}

  template <typename Number>
  bool Get(Number& value) {
    if (rest_.size() < sizeof value) {
      return false;
    }
    std::memcpy(&value, rest_.data(), sizeof value);
    rest_ = rest_.subspan(sizeof value);
    return true;
  }
  bool GetBytes(std::vector<std::byte>& bytes) {
    std::uint32_t size = 0;
    if (!Get(size) || rest_.size() < size) {
      return false;
    }
    bytes.assign(rest_.begin(), rest_.begin() + size);
    rest_ = rest_.subspan(size);
    return true;
  }
  bool GetText(std::u16string& text) {
    std::vector<std::byte> bytes;
    if (!GetBytes(bytes) || bytes.size() % sizeof(char16_t) != 0) {
      return false;
    }
    text.resize(bytes.size() / sizeof(char16_t));
    if (!bytes.empty()) {
      std::memcpy(text.data(), bytes.data(), bytes.size());
    }
    return true;
  }
  bool AtEnd() const { return rest_.empty(); }

 private:
  std::span<const std::byte> rest_;
};

}  // namespace platform
