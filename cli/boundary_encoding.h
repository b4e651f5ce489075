#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "gen/text/encoding.h"

namespace kolvane::cli {

// How texts cross between the command line, files and streams on one side and the
// engine's GB18030 on the other.
class BoundaryEncoding {
 public:
  // The locale's encoding (plain ASCII is taken as UTF-8, its superset).
  static BoundaryEncoding FromLocale();
  // "gb18030" or "gbk" pass bytes through; any other name the system knows converts.
  static std::optional<BoundaryEncoding> Named(std::string_view name);

  bool PassesThrough() const { return passThrough_; }
  // True when ASCII text reads the same in this encoding as in the engine's.
  bool KeepsAscii() const { return keepsAscii_; }
  const std::string& Name() const { return name_; }

  // Outside bytes to engine bytes; nothing when they are invalid in the outside encoding.
  std::optional<std::string> ToEngine(std::string_view text) const;
  // The same without a copy where none is needed: `text` itself when it reads the same in
  // the engine, else its conversion, kept in `storage`.
  std::optional<std::string_view> AsEngine(std::string_view text, std::string& storage) const;
  std::optional<std::string> FromEngine(std::string_view text) const;

 private:
  BoundaryEncoding(std::string name, bool passThrough);
  bool ReadsAsEngine(std::string_view text) const;

  std::string name_;
  bool passThrough_;
  bool keepsAscii_;
};

}  // namespace kolvane::cli
