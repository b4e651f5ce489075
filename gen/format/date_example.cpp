/*
 * Reads an example date or time with ExampleReader into a DateExample, which records its fields,
 * separator and digit style. AppendDateAfter then counts the value in units of the example's
 * smallest field. It moves months, or days and seconds since 1970, and writes the result in the
 * same shape through AppendDate and AppendTime.
 */
#include "gen/format/date_example.h"

#include <charconv>

#include "gen/format/whole_value.h"
#include "gen/text/digit.h"

namespace kolvane {

namespace {

constexpr std::string_view kYear = "\xC4\xEA";   // 年
constexpr std::string_view kMonth = "\xD4\xC2";  // 月
constexpr std::string_view kDay = "\xC8\xD5";    // 日
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr int kLastYear = 9999;
// Far more units than the years 1 to 9999 hold, in seconds too.
constexpr std::uint64_t kMaxSteps = 1'000'000'000'000'000;

// Reads an example left to right, noting how many digits its months, days and hours have.
class ExampleReader {
 public:
  explicit ExampleReader(std::string_view text) : text_(text) {}

  bool AtEnd() const { return at_ == text_.size(); }
  bool PeekDigit() const { return !AtEnd() && IsDigit(text_[at_]); }
  bool Take(std::string_view expected) {
    // Compares only at the current position and moves past `expected` when it matches.
    if (!text_.substr(at_).starts_with(expected)) return false;
    at_ += expected.size();
    return true;
  }
  std::optional<char> TakeOneOf(std::string_view choices) {
    if (AtEnd() || choices.find(text_[at_]) == std::string_view::npos) return std::nullopt;
    return text_[at_++];
  }
  // A field of exactly `digits` digits.
  std::optional<int> Fixed(std::size_t digits) {
    const std::size_t start = at_;
    const std::optional<int> value = Digits(digits);
    // Fewer digits than asked for fail, so "226-01" has no year.
    return at_ - start == digits ? value : std::nullopt;
  }
  // A month, day or hour: one digit or two.
  std::optional<int> Short() {
    const std::size_t start = at_;
    const std::optional<int> value = Digits(2);
    if (!value) return std::nullopt;
    // Notes the two styles a field can show. "2026-1-01" has both, which TwoDigits then refuses.
    // "2026-12-31" shows neither and counts as two digits.
    if (at_ - start == 1) {
      single_ = true;
    } else if (text_[start] == '0') {
      leadingZero_ = true;
    }
    return value;
  }
  // Nothing when the example writes one field with a leading zero and another with one digit.
  std::optional<bool> TwoDigits() const {
    if (single_ && leadingZero_) return std::nullopt;
    return !single_;
  }

 private:
  std::optional<int> Digits(std::size_t most) {
    int value = 0;
    const std::size_t start = at_;
    // Stops at `most` digits, at a non-digit or at the end, so a value is at most 99 or 9999.
    for (; at_ < text_.size() && at_ - start < most && IsDigit(text_[at_]); ++at_) {
      value = value * 10 + (text_[at_] - '0');
    }
    if (at_ == start) return std::nullopt;
    return value;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  bool single_ = false;
  bool leadingZero_ = false;
};

bool ReadDate(ExampleReader& reader, DateExample& example) {
  const std::optional<int> year = reader.Fixed(4);
  if (!year) return false;
  example.date.year = *year;
  // Whether 年 follows the year chooses between the Chinese shape and a separator shape for the
  // whole date.
  const bool chinese = reader.Take(kYear);
  if (!chinese) {
    const std::optional<char> separator = reader.TakeOneOf("-/.");
    if (!separator) return false;
    example.separator = *separator;
  }
  const std::optional<int> month = reader.Short();
  if (!month || (chinese && !reader.Take(kMonth))) return false;
  example.date.month = *month;
  example.dateFields = DateFields::Month;
  // In the Chinese shape a day follows only when a digit comes after 月. Otherwise the day needs
  // the same separator as before, so "2026-01/05" stops at the month and later fails for unread
  // text.
  const bool dayFollows =
      chinese ? reader.PeekDigit() : reader.Take(std::string_view(&example.separator, 1));
  if (!dayFollows) return true;
  const std::optional<int> day = reader.Short();
  if (!day || (chinese && !reader.Take(kDay))) return false;
  example.date.day = *day;
  example.dateFields = DateFields::Day;
  return true;
}

bool ReadTime(ExampleReader& reader, DateExample& example) {
  const std::optional<int> hour = reader.Short();
  if (!hour || !reader.Take(":")) return false;
  const std::optional<int> minute = reader.Fixed(2);
  if (!minute) return false;
  example.timeFields = TimeFields::Minutes;
  // A time without seconds counts them as zero. A ':' with no two digits after it leaves nothing,
  // which fails below.
  std::optional<int> second = 0;
  if (reader.Take(":")) {
    second = reader.Fixed(2);
    example.timeFields = TimeFields::Seconds;
  }
  if (!second || *hour > 23 || *minute > 59 || *second > 59) return false;
  // Hours up to 99 are read, so the ranges are checked here. 8:05:30 is second 29130.
  example.secondOfDay = *hour * 3600 + *minute * 60 + *second;
  return true;
}

bool IsRealDate(const DateExample& example) {
  const CivilDate& date = example.date;
  // A time alone keeps the default date, and a month keeps day 1, so both pass.
  return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= DaysInMonth(date.year, date.month);
}

void AppendField(std::string& out, std::int64_t value, std::size_t digits) {
  char text[24];
  const char* const end = std::to_chars(text, text + sizeof text, value).ptr;
  const auto length = static_cast<std::size_t>(end - text);
  // Pads with zeros to `digits`; longer values are written in full.
  if (length < digits) out.append(digits - length, '0');
  out.append(text, length);
}

void AppendDate(std::string& out, const DateExample& example, const CivilDate& date) {
  const std::size_t shortDigits = example.twoDigits ? 2 : 1;
  // A separator left unset marks the 年月日 shape.
  const bool chinese = example.separator == '\0';
  AppendField(out, date.year, 4);
  out += chinese ? kYear : std::string_view(&example.separator, 1);
  AppendField(out, date.month, shortDigits);
  if (chinese) out += kMonth;
  if (example.dateFields == DateFields::Month) return;
  if (!chinese) out += example.separator;
  AppendField(out, date.day, shortDigits);
  if (chinese) out += kDay;
}

void AppendTime(std::string& out, const DateExample& example, std::int64_t secondOfDay) {
  AppendField(out, secondOfDay / 3600, example.twoDigits ? 2 : 1);
  out += ':';
  AppendField(out, secondOfDay / 60 % 60, 2);
  if (example.timeFields == TimeFields::Minutes) return;
  out += ':';
  AppendField(out, secondOfDay % 60, 2);
}

std::int64_t SecondsPerUnit(const DateExample& example) {
  // Without seconds the unit is a minute.
  return example.timeFields == TimeFields::Seconds ? 1 : 60;
}

bool IsInYears(std::int64_t days) {
  return days >= DaysFromCivil({1, 1, 1}) && days <= DaysFromCivil({kLastYear, 12, 31});
}

// The example's date and time moved by `steps` of its unit, when they stay in the years.
bool AppendMoved(std::string& out, const DateExample& example, std::int64_t steps) {
  if (example.dateFields == DateFields::Month) {
    const std::int64_t months = example.date.year * 12 + example.date.month - 1 + steps;
    // Months are counted from year 0. 2026-01 plus 13 is 24325, which is 2027 and month index 1,
    // giving 2027-02. Fewer than 12 months would be a year before 1.
    if (months < 12 || months / 12 > kLastYear) return false;
    AppendDate(out, example, {static_cast<int>(months / 12), static_cast<int>(months % 12) + 1, 1});
    return true;
  }
  const std::int64_t unit =
      example.timeFields == TimeFields::None ? kSecondsPerDay : SecondsPerUnit(example);
  const std::int64_t unitsPerDay = kSecondsPerDay / unit;
  const std::int64_t units =
      DaysFromCivil(example.date) * unitsPerDay + example.secondOfDay / unit + steps;
  // Floor division, so that units before 1970 fall on the day before. With 1440 units a day, -1
  // and -1440 both give day -1.
  const std::int64_t days = units >= 0 ? units / unitsPerDay : (units + 1) / unitsPerDay - 1;
  if (!IsInYears(days)) return false;
  AppendDate(out, example, CivilFromDays(days));
  if (example.timeFields == TimeFields::None) return true;
  out += ' ';
  // The units left within the day, times the unit, give the second of the day.
  AppendTime(out, example, (units - days * unitsPerDay) * unit);
  return true;
}

}  // namespace

std::optional<DateExample> ParseDateExample(std::string_view text) {
  ExampleReader reader(text);
  DateExample example;
  // Any space means a date followed by a time. A ':' without a space means a time alone, with no
  // date read.
  const bool spaced = text.find(' ') != std::string_view::npos;
  const bool timeAlone = !spaced && text.find(':') != std::string_view::npos;
  if (!timeAlone && !ReadDate(reader, example)) return std::nullopt;
  // A time goes with a day, not with a month alone.
  if (spaced && (example.dateFields != DateFields::Day || !reader.Take(" "))) return std::nullopt;
  if ((spaced || timeAlone) && !ReadTime(reader, example)) return std::nullopt;
  const std::optional<bool> twoDigits = reader.TwoDigits();
  // All text must be read, the fields must agree on digit style, and the date must exist.
  if (!reader.AtEnd() || !twoDigits || !IsRealDate(example)) return std::nullopt;
  example.twoDigits = *twoDigits;
  return example;
}

bool AppendDateAfter(std::string& out, const DateExample& example, const NumberParts& value) {
  // Any value with a fraction is refused.
  if (HasFraction(value)) return false;
  if (example.dateFields == DateFields::None) {
    const std::int64_t unit = SecondsPerUnit(example);
    const auto unitsPerDay = static_cast<std::uint64_t>(kSecondsPerDay / unit);
    // A time alone takes only the steps within one day, whatever the value's size. Its sum with
    // the example's second therefore stays below two days, and the % brings it back before
    // midnight.
    const auto steps = static_cast<std::int64_t>(NonNegativeRemainder(value, unitsPerDay));
    AppendTime(out, example, (example.secondOfDay + steps * unit) % kSecondsPerDay);
    return true;
  }
  // Larger magnitudes are refused before the sign is applied, so the counting in AppendMoved stays
  // far from overflow.
  const std::optional<std::uint64_t> magnitude = IntegerMagnitudeBelow(value, kMaxSteps);
  if (!magnitude) return false;
  const auto steps = static_cast<std::int64_t>(*magnitude);
  return AppendMoved(out, example, value.negative ? -steps : steps);
}

}  // namespace kolvane
