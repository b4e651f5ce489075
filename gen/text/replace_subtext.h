#pragma once

#include <string>
#include <string_view>

namespace kolvane {

// Every occurrence of `sought` in `source`, found left to right without overlap and
// never starting inside a two-byte character, replaced by `replacement`.
std::string ReplaceSubtext(std::string_view source, std::string_view sought,
                           std::string_view replacement);

// The same, appended to `out`: lets a caller reuse one buffer across many lines.
void AppendReplaced(std::string& out, std::string_view source, std::string_view sought,
                    std::string_view replacement);

}  // namespace kolvane
