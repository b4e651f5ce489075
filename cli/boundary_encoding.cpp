/*
 * Converts texts between an outside encoding and the engine's encoding, and skips the conversion
 * where the bytes already read the same. FromLocale and Named build instances. The constructor
 * checks once whether ASCII survives conversion out of the engine. ToEngine, AsEngine and
 * FromEngine then either return the bytes as they are or go through ConvertEncoding.
 */
#include "cli/boundary_encoding.h"

#include <langinfo.h>

#include <algorithm>
#include <cctype>
#include <clocale>

#include "gen/text/byte_text.h"

namespace kolvane::cli {
namespace {

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

bool IsKnownEncoding(const std::string& name) {
  return EncodingConverter(name.c_str(), kEngineEncoding).IsValid();
}

std::string AllAscii() {
  std::string text;
  // Bytes from 1 upward until the value wraps to zero or below, so byte zero is never included.
  for (char c = 1; c > 0; ++c) text.push_back(c);
  return text;
}

}  // namespace

BoundaryEncoding::BoundaryEncoding(std::string name, bool passThrough)
    : name_(std::move(name)), passThrough_(passThrough), keepsAscii_(passThrough) {
  if (!passThrough_) {
    // Static, so the probe text is built once for every instance.
    static const std::string ascii = AllAscii();
    // A failed conversion yields nothing, which never equals the probe, so keepsAscii_ stays
    // false.
    keepsAscii_ = FromEngine(ascii) == ascii;
  }
}

BoundaryEncoding BoundaryEncoding::FromLocale() {
  std::setlocale(LC_CTYPE, "");
  std::string codeset = nl_langinfo(CODESET);
  // An empty codeset, or the name plain ASCII reports, is read as UTF-8.
  if (codeset.empty() || codeset == "ANSI_X3.4-1968") codeset = "UTF-8";
  if (auto named = Named(codeset)) return *named;
  // A locale codeset the system cannot convert still falls back to converting UTF-8.
  return BoundaryEncoding("UTF-8", false);
}

std::optional<BoundaryEncoding> BoundaryEncoding::Named(std::string_view name) {
  const std::string lower = Lowercase(name);
  // These two names match whatever their case and are stored lowercased; every other name keeps
  // the caller's spelling.
  if (lower == "gb18030" || lower == "gbk") return BoundaryEncoding(lower, true);
  std::string native(name);
  if (!IsKnownEncoding(native)) return std::nullopt;
  return BoundaryEncoding(std::move(native), false);
}

// Most rules and counters are ASCII: they need no converter opened.
bool BoundaryEncoding::ReadsAsEngine(std::string_view text) const {
  return passThrough_ || (keepsAscii_ && IsAsciiText(text));
}

std::optional<std::string> BoundaryEncoding::ToEngine(std::string_view text) const {
  if (ReadsAsEngine(text)) return std::string(text);
  return ConvertEncoding(text, name_.c_str(), kEngineEncoding);
}

std::optional<std::string_view> BoundaryEncoding::AsEngine(std::string_view text,
                                                           std::string& storage) const {
  // The result may view the caller's own text, which must then outlive it; otherwise it views
  // `storage`.
  if (ReadsAsEngine(text)) return text;
  auto converted = ConvertEncoding(text, name_.c_str(), kEngineEncoding);
  if (!converted) return std::nullopt;
  storage = std::move(*converted);
  return storage;
}

std::optional<std::string> BoundaryEncoding::FromEngine(std::string_view text) const {
  // Unlike reading, writing converts even ASCII unless bytes pass through.
  if (passThrough_) return std::string(text);
  return ConvertEncoding(text, kEngineEncoding, name_.c_str());
}

}  // namespace kolvane::cli
