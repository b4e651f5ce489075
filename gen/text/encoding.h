#pragma once

// Conversion between the engine's GB18030 bytes and the encodings at the program's
// edges (the window's UTF-8, the terminal's locale).

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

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

  // False when either encoding is unknown to the system.
  bool IsValid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  // Appends the conversion of `piece` to `out`; false on a byte sequence that is
  // invalid in the source encoding, or with `last` set, one that is cut short.
  bool Convert(std::string_view piece, std::string& out, bool last);

 private:
  iconv_t handle_;
  std::string pending_;
};

// The whole text at once; nothing when it is not valid in `from`.
std::optional<std::string> ConvertEncoding(std::string_view text, const char* from, const char* to);

}  // namespace kolvane
