#pragma once

#include <string>

#include "gen/text/number_parts.h"

namespace kolvane {

// An amount of money in capital numerals (金额): rounded to the 分, halves away from zero;
// the whole part followed by 元, then 角 and 分 for non-zero tenths and hundredths, 整 after
// 元 when neither follows, 零 before a 分 that follows 元 directly; a whole part of zero left
// out when 角 or 分 follow; 负 before a negative amount. 123.45 is 壹佰贰拾叁元肆角伍分,
// 100.05 壹佰元零伍分, 0.05 伍分, 0 零元整. False, with nothing appended, from 10^16 on.
bool AppendChineseAmount(std::string& out, const NumberParts& value);

}  // namespace kolvane
