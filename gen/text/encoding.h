#pragma once

// Conversion between the engine's GB18030 bytes and the encodings at the program's
// edges (the window's UTF-8, the terminal's locale). ICU's converters do the work: its
// GB18030 maps every Unicode scalar value both ways, private-use ones included.

#include <array>
#include <optional>
#include <string>
#include <string_view>

struct UConverter;

namespace kolvane {

inline constexpr const char* kEngineEncoding = "GB18030";

// Converts a stream piece by piece: a character split between two pieces is carried
// over to the next call.
class EncodingConverter {
 public:
  EncodingConverter(const char* from, const char* to);
  ~EncodingConverter();
  EncodingConverter(const EncodingConverter&) = delete;
  EncodingConverter& operator=(const EncodingConverter&) = delete;

  // False when either encoding is unknown.
  bool IsValid() const { return source_ != nullptr && target_ != nullptr; }

  // Appends the conversion of `piece` to `out`; false on a byte sequence that is
  // invalid in the source encoding or has no equivalent in the target one, or with
  // `last` set, one that is cut short. A failed or last piece ends the stream: the next
  // call starts a new one.
  bool Convert(std::string_view piece, std::string& out, bool last);

 private:
  UConverter* source_;
  UConverter* target_;
  // UTF-16 between the two converters; what is in it carries over to the next piece.
  std::array<char16_t, 1024> pivot_{};
  char16_t* pivotSource_ = pivot_.data();
  char16_t* pivotTarget_ = pivot_.data();
  bool streaming_ = false;
};

// The whole text at once; nothing when it is not valid in `from`.
std::optional<std::string> ConvertEncoding(std::string_view text, const char* from, const char* to);

}  // namespace kolvane
