/*
 * Computes an amount in whole 分 from the value's parts, then splits it into 元, 角 and 分 to choose
 * which units and which 零 or 整 are written.
 */
#include "gen/format/chinese_amount.h"

#include <cstdint>
#include <string_view>

#include "gen/format/chinese_numerals.h"
#include "gen/format/rounding.h"
#include "gen/format/whole_value.h"

namespace kolvane {

namespace {

constexpr std::string_view kNegative = "\xB8\xBA";  // 负
constexpr std::string_view kYuan = "\xD4\xAA";      // 元
constexpr std::string_view kJiao = "\xBD\xC7";      // 角
constexpr std::string_view kFen = "\xB7\xD6";       // 分
constexpr std::string_view kWhole = "\xD5\xFB";     // 整
constexpr std::string_view kZero = "\xC1\xE3";      // 零

unsigned FractionDigit(std::string_view fraction, std::size_t place) {
  return place < fraction.size() ? static_cast<unsigned>(fraction[place] - '0') : 0;
}

// The magnitude in 分, rounded; nothing from 10^16 元 on.
std::optional<std::uint64_t> Cents(const NumberParts& value) {
  const std::optional<std::uint64_t> yuan = IntegerMagnitudeBelow(value, kChineseNumeralsLimit);
  if (!yuan) return std::nullopt;
  const std::uint64_t cents = *yuan * 100 + FractionDigit(value.fraction, 0) * 10 +
                              FractionDigit(value.fraction, 1) +
                              (RoundsUp(value.fraction, 2) ? 1 : 0);
  // A carry can still reach 10^16 元, as 9999999999999999.995 does, so the limit is checked again
  // after rounding.
  if (cents / 100 >= kChineseNumeralsLimit) return std::nullopt;
  return cents;
}

}  // namespace

bool AppendChineseAmount(std::string& out, const NumberParts& value) {
  const std::optional<std::uint64_t> cents = Cents(value);
  if (!cents) return false;
  const std::uint64_t yuan = *cents / 100;
  const auto jiao = static_cast<unsigned>(*cents / 10 % 10);
  const auto fen = static_cast<unsigned>(*cents % 10);
  // A negative value that rounds to 0 分 gets no 负: -0.001 is 零元整.
  if (value.negative && *cents != 0) out += kNegative;
  if (yuan != 0 || *cents == 0) {
    AppendChineseWhole(out, yuan, ChineseNumerals::Capital);
    out += kYuan;
  }
  // 整 ends only a whole number of 元; 12.30 ends at 叁角 with no 整.
  if (*cents % 100 == 0) {
    out += kWhole;
    return true;
  }
  if (jiao != 0) {
    out += ChineseDigit(jiao, ChineseNumerals::Capital);
    out += kJiao;
  } else if (yuan != 0) {
    out += kZero;
  }
  if (fen != 0) {
    out += ChineseDigit(fen, ChineseNumerals::Capital);
    out += kFen;
  }
  return true;
}

}  // namespace kolvane
