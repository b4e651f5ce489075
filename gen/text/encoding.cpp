#include "gen/text/encoding.h"

#include <unicode/ucnv.h>

namespace kolvane {
namespace {

// A converter that stops at the first byte sequence or character it cannot convert,
// instead of writing a substitute; nullptr for a name ICU does not know.
UConverter* OpenStrictConverter(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  UConverter* converter = ucnv_open(name, &status);
  if (U_FAILURE(status)) return nullptr;
  ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) {
    ucnv_close(converter);
    return nullptr;
  }
  return converter;
}

}  // namespace

EncodingConverter::EncodingConverter(const char* from, const char* to)
    : source_(OpenStrictConverter(from)), target_(OpenStrictConverter(to)) {}

EncodingConverter::~EncodingConverter() {
  if (source_ != nullptr) ucnv_close(source_);
  if (target_ != nullptr) ucnv_close(target_);
}

bool EncodingConverter::Convert(std::string_view piece, std::string& out, bool last) {
  if (!IsValid()) return false;
  // A bounded room per round keeps the memory written ahead of the result small, however
  // long the text.
  constexpr std::size_t kInputPerRound = 1 << 16;
  const char* in = piece.data();
  const char* const inEnd = in + piece.size();
  for (;;) {
    const char* const roundEnd =
        static_cast<std::size_t>(inEnd - in) > kInputPerRound ? in + kInputPerRound : inEnd;
    const bool flush = last && roundEnd == inEnd;
    const std::size_t start = out.size();
    // Four bytes out per byte in covers every pair of encodings but a few rare ones,
    // which take another round.
    const std::size_t room = 4 * static_cast<std::size_t>(roundEnd - in) + 64;
    out.resize(start + room);
    char* dst = out.data() + start;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_convertEx(target_, source_, &dst, dst + room, &in, roundEnd, pivot_.data(), &pivotSource_,
                   &pivotTarget_, pivot_.data() + pivot_.size(),
                   /*reset=*/!streaming_, flush, &status);
    out.resize(static_cast<std::size_t>(dst - out.data()));
    streaming_ = true;
    if (status == U_BUFFER_OVERFLOW_ERROR || (U_SUCCESS(status) && in != inEnd)) continue;
    streaming_ = !last && U_SUCCESS(status);
    return U_SUCCESS(status);
  }
}

std::optional<std::string> ConvertEncoding(std::string_view text, const char* from,
                                           const char* to) {
  EncodingConverter converter(from, to);
  std::string out;
  // Most texts keep about their length; pages reserved beyond that stay untouched.
  out.reserve(text.size() + text.size() / 2 + 64);
  if (!converter.Convert(text, out, /*last=*/true)) return std::nullopt;
  return out;
}

}  // namespace kolvane
