#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "gen/format/civil_calendar.h"
#include "gen/text/number_parts.h"

namespace kolvane {

// A date, a time or both, written as an example of the first value's: "2026-01-01",
// "2026/1/1", "2026.01.01", "2026年1月1日" (GB18030 bytes), a month "2026-01" or "2026年1月",
// a time "8:00" or "08:00:00", or a date and a time after one space. A value counts units
// of the example's smallest field from it, and is written in the example's shape.
enum class DateFields { None, Month, Day };
enum class TimeFields { None, Minutes, Seconds };

struct DateExample {
  DateFields dateFields = DateFields::None;
  TimeFields timeFields = TimeFields::None;
  char separator = '\0';  // between the date's fields: '-', '/', '.', or none for 年月日
  // Months, days and hours in two digits: the example writes one with a leading zero, or
  // all with two digits.
  bool twoDigits = false;
  CivilDate date{1970, 1, 1};
  std::int64_t secondOfDay = 0;
};

// Nothing when `text` has none of these shapes, or is no real date or time (2026-02-30).
std::optional<DateExample> ParseDateExample(std::string_view text);

// Appends the date or time `value` units after the example's. False, with nothing appended,
// for a fraction and for a result outside the years 1 to 9999; a time alone wraps around
// midnight, whatever the value.
bool AppendDateAfter(std::string& out, const DateExample& example, const NumberParts& value);

}  // namespace kolvane
