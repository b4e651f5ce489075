#include "gen/text/encoding.h"

#include <cerrno>

namespace kolvane {

EncodingConverter::EncodingConverter(const char* from, const char* to)
    : handle_(iconv_open(to, from)) {}

EncodingConverter::~EncodingConverter() {
  if (IsValid()) iconv_close(handle_);
}

bool EncodingConverter::Convert(std::string_view piece, std::string& out, bool last) {
  if (!IsValid()) return false;
  pending_.append(piece);
  char* in = pending_.data();
  std::size_t inLeft = pending_.size();
  while (inLeft > 0) {
    const std::size_t start = out.size();
    // GB18030 and UTF-8 take at most four bytes per character, so this fits in one go
    // unless a sequence is cut short.
    const std::size_t room = inLeft * 2 + 16;
    out.resize(start + room);
    char* dst = out.data() + start;
    std::size_t outLeft = room;
    const std::size_t rc = iconv(handle_, &in, &inLeft, &dst, &outLeft);
    out.resize(start + (room - outLeft));
    if (rc != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) continue;
    if (errno == EINVAL && !last) break;
    return false;
  }
  pending_.erase(0, pending_.size() - inLeft);
  return true;
}

std::optional<std::string> ConvertEncoding(std::string_view text, const char* from,
                                           const char* to) {
  EncodingConverter converter(from, to);
  std::string out;
  out.reserve(text.size() * 2);
  if (!converter.Convert(text, out, /*last=*/true)) return std::nullopt;
  return out;
}

}  // namespace kolvane
