#pragma once

#include <string>
#include <string_view>

namespace kolvane {

// A test reference only, in UTF-8: a number text spelled in 中文 or 大写, or as an amount
// (金额), worked digit by digit from its place in the number, sharing no code with the
// writer it checks (gen/format/chinese_numerals.h). "ERR" from 10^16 on and for a text that
// is not a number.
std::string ReferenceChinese(std::string_view numberText, bool capital);
std::string ReferenceAmount(std::string_view numberText);

}  // namespace kolvane
