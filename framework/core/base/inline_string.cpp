#include "framework/core/base/inline_string.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "framework/core/base/hash_string.h"

namespace framework {
namespace {

std::u16string_view ViewOf(const char16_t* text) {
  return text ? std::u16string_view(text) : std::u16string_view();
}

std::unique_ptr<char16_t[]> Allocate(std::uint64_t capacity) {
  // Zeroed, so that the units past the text are defined and the block is terminated wherever it ends.
  return std::unique_ptr<char16_t[]>(new (std::nothrow) char16_t[capacity + 1]());
}

}  // namespace

CInlineString::CInlineString(std::u16string_view text) {
  Assign(text);
}

CInlineString::CInlineString(const CInlineString& other) {
  WriteAt(other.Get(), other.length_, 0);
}

CInlineString::CInlineString(CInlineString&& other) noexcept
    : heap_(std::move(other.heap_)), inline_(other.inline_), length_(other.length_), capacity_(other.capacity_) {
  other.capacity_ = kInlineCapacity;
  other.length_ = 0;
  other.inline_[0] = 0;
}

CInlineString& CInlineString::operator=(const CInlineString& other) {
  WriteAt(other.Get(), other.length_, 0);
  return *this;
}

CInlineString& CInlineString::operator=(CInlineString&& other) noexcept {
  if (this != &other) {
    CInlineString taken(std::move(other));
    Swap(taken);
  }
  return *this;
}

bool CInlineString::Reserve(std::uint32_t count) {
  std::unique_ptr<char16_t[]> old_block;
  return Grow(count, &old_block);
}

bool CInlineString::Grow(std::uint32_t count, std::unique_ptr<char16_t[]>* old_block) {
  if (capacity_ >= count) {
    return true;
  }
  if (count > kMaxLength) {
    return false;
  }
  std::uint64_t capacity = std::max<std::uint64_t>(count, std::uint64_t{capacity_} + capacity_ / 2);
  capacity = std::min<std::uint64_t>(capacity, kMaxLength);
  std::unique_ptr<char16_t[]> block = Allocate(capacity);
  if (!block) {
    capacity = count;
    block = Allocate(capacity);
    if (!block) {
      return false;
    }
  }
  std::copy_n(Get(), std::size_t{capacity_} + 1, block.get());
  *old_block = std::exchange(heap_, std::move(block));
  capacity_ = static_cast<std::uint32_t>(capacity);
  return true;
}

bool CInlineString::WriteAt(const char16_t* source, std::uint32_t count, std::uint32_t index) {
  if (count > 0 && !source) {
    return false;
  }
  const std::uint64_t end = std::uint64_t{index} + count;
  if (end > kMaxLength) {
    return false;
  }
  std::unique_ptr<char16_t[]> old_block;
  if (!Grow(static_cast<std::uint32_t>(end), &old_block)) {
    return false;
  }
  // A source inside this string lies in `old_block` after growing, which lives until the end of this
  // call; without growing it may overlap the destination.
  if (count > 0) {
    std::memmove(Data() + index, source, std::size_t{count} * sizeof(char16_t));
  }
  length_ = static_cast<std::uint32_t>(end);
  Terminate();
  return true;
}

bool CInlineString::Assign(const char16_t* text) {
  return Assign(ViewOf(text));
}

bool CInlineString::Assign(std::u16string_view text) {
  if (text.size() > kMaxLength) {
    return false;
  }
  return WriteAt(text.data(), static_cast<std::uint32_t>(text.size()), 0);
}

bool CInlineString::Append(const char16_t* text) {
  return Append(ViewOf(text));
}

bool CInlineString::Append(std::u16string_view text) {
  if (text.size() > kMaxLength) {
    return false;
  }
  return WriteAt(text.data(), static_cast<std::uint32_t>(text.size()), length_);
}

bool CInlineString::Equals(const CInlineString& other, CaseRule rule) const {
  if (IsEmpty() || other.IsEmpty()) {
    return IsEmpty() == other.IsEmpty();
  }
  return TextEquals(View(), other.View(), rule);
}

bool CInlineString::EqualsLiteral(std::u16string_view literal) const {
  if (IsEmpty() || literal.empty()) {
    return IsEmpty() == literal.empty();
  }
  return TextEquals(View(), literal, CaseRule::kExact);
}

std::uint32_t CInlineString::Hash() const {
  return HashString(View());
}

bool CInlineString::Find(std::u16string_view needle, std::uint32_t* index, CaseRule rule) const {
  if (IsEmpty() || needle.empty() || needle.size() > length_) {
    return false;
  }
  const std::u16string_view text = View();
  const std::size_t last = text.size() - needle.size();
  for (std::size_t position = 0; position <= last; ++position) {
    if (index) {
      *index = static_cast<std::uint32_t>(position);
    }
    if (TextEquals(text.substr(position, needle.size()), needle, rule)) {
      return true;
    }
  }
  return false;
}

void CInlineString::Erase(std::uint32_t index, std::uint32_t count) {
  if (index >= length_) {
    return;
  }
  const std::uint32_t removed = std::min(length_ - index, count);
  char16_t* data = Data();
  std::copy(data + index + removed, data + length_, data + index);
  length_ -= removed;
  Terminate();
}

void CInlineString::Swap(CInlineString& other) noexcept {
  std::swap(heap_, other.heap_);
  std::swap(inline_, other.inline_);
  std::swap(length_, other.length_);
  std::swap(capacity_, other.capacity_);
}

void CInlineString::UpdateLength() {
  const char16_t* data = Get();
  length_ = static_cast<std::uint32_t>(std::find(data, data + capacity_, u'\0') - data);
  Terminate();
}

}  // namespace framework
