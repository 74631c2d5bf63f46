#pragma once
// string[N] of the record files: one length byte (0..N) and N character
// bytes. A length byte above N is clamped when read, a longer text keeps its
// first N characters, and the bytes after the text are written as zeros so
// that the same state always gives the same file.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace gl {

template <int N>
class PString {
  static_assert(N >= 1 && N <= 255);

 public:
  static constexpr int kCapacity = N;
  static constexpr std::size_t kBytes = N + 1;

  PString() = default;
  PString(std::string_view text) { assign(text); }  // NOLINT: assigning text is the common case
  PString(const char* text) { assign(text); }       // NOLINT
  PString(const std::string& text) { assign(text); }  // NOLINT

  PString& operator=(std::string_view text) { assign(text); return *this; }
  PString& operator=(const char* text) { assign(text); return *this; }
  PString& operator=(const std::string& text) { assign(text); return *this; }

  void assign(std::string_view text) { set(text.data(), std::min<std::size_t>(text.size(), N)); }

  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT
  std::size_t size() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  void clear() { text_.clear(); }


  void decode(const std::uint8_t* in) { set(reinterpret_cast<const char*>(in + 1), std::min<std::size_t>(in[0], N)); }
  void encode(std::uint8_t* out) const {
    out[0] = static_cast<std::uint8_t>(text_.size());
    std::memcpy(out + 1, text_.data(), text_.size());
    std::memset(out + 1 + text_.size(), 0, N - text_.size());
  }

 private:
  // Sized first, then filled: the text never overlaps the string's own
  // buffer, and g++ 12 at -O3 misreads std::string::assign on one-character
  // strings as an overlapping copy.
  void set(const char* text, std::size_t length) {
    text_.resize(length);
    if (length != 0) std::memmove(text_.data(), text, length);
  }

  std::string text_;
};

// Exact, case-sensitive comparison of the whole text, against another short
// string of any capacity or against plain text.
template <int N, int M>
bool operator==(const PString<N>& a, const PString<M>& b) { return a.str() == b.str(); }
template <int N>
bool operator==(const PString<N>& a, std::string_view b) { return a.str() == b; }
template <int N>
bool operator==(const PString<N>& a, const char* b) { return a.str() == b; }
template <int N>
bool operator==(const PString<N>& a, const std::string& b) { return a.str() == b; }

template <int N>
std::string operator+(const PString<N>& a, std::string_view b) { return a.str() + std::string(b); }
template <int N>
std::string operator+(std::string a, const PString<N>& b) { return a + b.str(); }

}  // namespace gl
