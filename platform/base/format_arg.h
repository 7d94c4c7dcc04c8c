#pragma once

// One argument of the formatters, carried with its type so that a conversion can check what it is given
// instead of reading whatever lies on a stack. Strings are borrowed for the duration of the call.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class FormatArg {
 public:
  enum class Kind { kSigned, kUnsigned, kFloat, kString, kCharacter };

  template <typename T>
    requires(std::signed_integral<T> && !std::same_as<T, char>)
  FormatArg(T value) : kind_(Kind::kSigned), signed_(value) {}  // NOLINT(google-explicit-constructor)
  template <typename T>
    requires(std::unsigned_integral<T> && !std::same_as<T, char16_t> && !std::same_as<T, bool>)
  FormatArg(T value) : kind_(Kind::kUnsigned), unsigned_(value) {}           // NOLINT(google-explicit-constructor)
  FormatArg(double value) : kind_(Kind::kFloat), float_(value) {}            // NOLINT(google-explicit-constructor)
  FormatArg(char16_t value) : kind_(Kind::kCharacter), character_(value) {}  // NOLINT(google-explicit-constructor)
  // A null pointer formats as "(null)".
  FormatArg(const char16_t* text)  // NOLINT(google-explicit-constructor)
      : kind_(Kind::kString), signed_(0), string_(text ? std::u16string_view(text) : std::u16string_view(u"(null)")) {}
  FormatArg(std::u16string_view text)
      : kind_(Kind::kString), signed_(0), string_(text) {}  // NOLINT(google-explicit-constructor)
  FormatArg(const std::u16string& text)                     // NOLINT(google-explicit-constructor)
      : kind_(Kind::kString), signed_(0), string_(text) {}

  Kind GetKind() const { return kind_; }
  bool IsInteger() const { return kind_ == Kind::kSigned || kind_ == Kind::kUnsigned || kind_ == Kind::kCharacter; }
  // The integer's bits, sign-extended for a signed value; only for IsInteger().
  std::uint64_t IntegerBits() const;
  double Float() const { return float_; }
  std::u16string_view String() const { return string_; }

 private:
  Kind kind_;
  union {
    std::int64_t signed_;
    std::uint64_t unsigned_;
    double float_;
    char16_t character_;
  };
  std::u16string_view string_;
};

inline std::uint64_t FormatArg::IntegerBits() const {
  switch (kind_) {
    case Kind::kSigned:
      return static_cast<std::uint64_t>(signed_);
    case Kind::kUnsigned:
      return unsigned_;
    case Kind::kCharacter:
      return character_;
    default:
      return 0;
  }
}

}  // namespace platform
