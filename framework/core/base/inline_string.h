#pragma once

// CInlineString: the framework's growable UTF-16 string, a value type copied freely. Up to 16 code units
// live inside the object; longer texts move to one heap block that grows by half of its capacity. The
// text is terminated after every operation, and all counts are code units.
//
// Operations that need memory answer false when it runs out or a length would pass kMaxLength; the string
// is then unchanged. A copy that cannot get its memory is empty. One thread at a time.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "framework/core/base/string_compare.h"

namespace framework {

class CInlineString {
 public:
  static constexpr std::uint32_t kInlineCapacity = 16;
  // Room for the terminator must stay countable in 32 bits.
  static constexpr std::uint32_t kMaxLength = 0xFFFFFFFE;

  CInlineString() = default;
  explicit CInlineString(std::u16string_view text);
  CInlineString(const CInlineString& other);
  CInlineString(CInlineString&& other) noexcept;
  // Keeps the old text when memory runs out.
  CInlineString& operator=(const CInlineString& other);
  CInlineString& operator=(CInlineString&& other) noexcept;
  ~CInlineString() = default;

  // Makes room for `count` units: the larger of that and 1.5 times the capacity, or exactly `count` when
  // the larger block cannot be had.
  bool Reserve(std::uint32_t count);
  // Moves `count` units from `source` to `index` and ends the text after them. `source` may lie inside
  // this string. Units between the old end and `index` stay as they were.
  bool WriteAt(const char16_t* source, std::uint32_t count, std::uint32_t index);
  // Null gives the empty string.
  bool Assign(const char16_t* text);
  bool Assign(std::u16string_view text);
  bool Append(const char16_t* text);
  bool Append(std::u16string_view text);

  // Two empty strings are equal; an empty and a non-empty one never are.
  bool Equals(const CInlineString& other, CaseRule rule) const;
  bool EqualsLiteral(std::u16string_view literal) const;
  // HashString of the text.
  std::uint32_t Hash() const;
  // The first position of `needle` (stored in `index`); false when either text is empty or the needle is
  // longer than the text. Without a match `index` holds the last position tried.
  bool Find(std::u16string_view needle, std::uint32_t* index, CaseRule rule) const;
  // Removes up to `count` units at `index`; nothing for an index at or past the end.
  void Erase(std::uint32_t index, std::uint32_t count);
  void Swap(CInlineString& other) noexcept;

  // For writing the buffer directly: Capacity() units and a terminator may be written, then
  // UpdateLength() ends the text at its first zero.
  char16_t* Buffer() { return Data(); }
  void UpdateLength();

  const char16_t* Get() const { return heap_ ? heap_.get() : inline_.data(); }
  std::u16string_view View() const { return {Get(), length_}; }
  std::uint32_t Length() const { return length_; }
  std::uint32_t Capacity() const { return capacity_; }
  bool IsEmpty() const { return length_ == 0; }
  bool IsInline() const { return !heap_; }

 private:
  char16_t* Data() { return heap_ ? heap_.get() : inline_.data(); }
  // Reserve, handing the block it replaced to `old_block` so that a source inside it stays readable.
  bool Grow(std::uint32_t count, std::unique_ptr<char16_t[]>* old_block);
  void Terminate() { Data()[length_] = 0; }

  std::unique_ptr<char16_t[]> heap_;
  std::array<char16_t, kInlineCapacity + 1> inline_{};
  std::uint32_t length_ = 0;
  std::uint32_t capacity_ = kInlineCapacity;
};

}  // namespace framework
