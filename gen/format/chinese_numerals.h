#pragma once

#include <cstdint>
#include <string>

#include "gen/text/number_parts.h"

namespace kolvane {

// Chinese numerals, in GB18030 bytes: 中文 (零一二…九 with 十百千) or 大写, the capital
// numerals of contracts (零壹贰…玖 with 拾佰仟); both with 万 and 亿.
enum class ChineseNumerals { Common, Capital };

// Values from 10^16 on are refused: none of these writes them.
inline constexpr std::uint64_t kChineseNumeralsLimit = 10'000'000'000'000'000;

// A magnitude below kChineseNumeralsLimit, in groups of four digits with 万 and 亿 (the part
// above 10^8 read as a number before 亿). One 零 stands for each run of zeros between
// non-zero digits, except a run that ends a group where 万 or 亿 is written (101000 is
// 十万一千, 100001000 一亿零一千, 1000010000000 一万亿一千万); trailing zeros are not read;
// 中文 drops the 一 of a leading 十.
void AppendChineseWhole(std::string& out, std::uint64_t magnitude, ChineseNumerals style);

// The value with 负 before a non-zero negative one and its fraction's digits one by one
// after 点, as the text has them. False, with nothing appended, from 10^16 on.
bool AppendChineseNumeral(std::string& out, const NumberParts& value, ChineseNumerals style);

// The digit 0 to 9 in `style`.
std::string_view ChineseDigit(unsigned digit, ChineseNumerals style);

}  // namespace kolvane
