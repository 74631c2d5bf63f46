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

  // A copy of the text; view() and the conversion look at it in place.
  std::string str() const { return std::string(text_, length_); }
  std::string_view view() const { return std::string_view(text_, length_); }
  operator std::string_view() const { return view(); }  // NOLINT
  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  void clear() { set(nullptr, 0); }

  void decode(const std::uint8_t* in) { set(reinterpret_cast<const char*>(in + 1), std::min<std::size_t>(in[0], N)); }
  void encode(std::uint8_t* out) const {
    out[0] = length_;
    std::memcpy(out + 1, text_, N);
  }

  // Equal texts are equal bytes, the zeros after the text included: one
  // comparison of a known size.
  friend bool operator==(const PString& a, const PString& b) { return std::memcmp(&a, &b, sizeof(PString)) == 0; }

 private:
  // The text is held in place, with zeros after it: a record of short
  // strings copies as plain bytes, and the bytes after the text are the
  // zeros a file is written with. The text may overlap the old one.
  void set(const char* text, std::size_t length) {
    if (length != 0) std::memmove(text_, text, length);
    std::memset(text_ + length, 0, N - length);
    length_ = static_cast<std::uint8_t>(length);
  }

  std::uint8_t length_ = 0;
  char text_[N] = {};
};
static_assert(sizeof(PString<32>) == PString<32>::kBytes, "a short string is its length byte and its text alone");

// Exact, case-sensitive comparison of the whole text, against another short
// string of any capacity or against plain text.
template <int N, int M>
  requires(N != M)
bool operator==(const PString<N>& a, const PString<M>& b) { return a.view() == b.view(); }
template <int N>
bool operator==(const PString<N>& a, std::string_view b) { return a.view() == b; }
template <int N>
bool operator==(const PString<N>& a, const char* b) { return a.view() == b; }
template <int N>
bool operator==(const PString<N>& a, const std::string& b) { return a.view() == b; }

template <int N>
std::string operator+(const PString<N>& a, std::string_view b) { return std::string(a.view()).append(b); }
template <int N>
std::string operator+(std::string a, const PString<N>& b) { return a.append(b.view()); }

}  // namespace gl
