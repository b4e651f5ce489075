/*
 * Works out, the slow and direct way, how a number text looks in a format that spells it rather
 * than writing digits. ReferenceSpelledFormat splits the format into GB18030 characters and tries
 * three readings in turn: a spelled name with optional fill, alignment and width; a date or time
 * given by example; then a bracketed list of items. Names and date examples are compared as UTF-8,
 * so texts pass through Utf8 and Engine on the way in and out. A recognised form whose value has
 * no spelling yields "ERR", and a format that fits none of the forms yields nothing.
 */
#include "format/spelled_reference.h"

#include <chrono>
#include <cstdint>
#include <regex>
#include <vector>

#include "format/chinese_reference.h"
#include "gen/text/encoding.h"

namespace kolvane {

namespace {

using Characters = std::vector<std::string>;

// GB18030 characters: a byte from 0x80 starts two bytes, or four when a digit and another
// such byte follow it; a character cut short by the end keeps what there is.
Characters SplitCharacters(std::string_view text) {
  Characters characters;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    if (static_cast<unsigned char>(text[at]) >= 0x80) {
      // A digit in the second byte is what marks a four-byte character; any other second byte
      // makes the character two bytes long.
      const bool four = at + 2 < text.size() && text[at + 1] >= '0' && text[at + 1] <= '9' &&
                        static_cast<unsigned char>(text[at + 2]) >= 0x80;
      // The min clips a character cut off by the end, so a lead byte in the last position gives a
      // one-byte character.
      length = std::min<std::size_t>(four ? 4 : 2, text.size() - at);
    }
    characters.emplace_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

std::string Utf8(std::string_view engine) {
  // A failed conversion gives a one-byte fallback instead of nothing, so callers can compare the
  // result like any other text.
  return ConvertEncoding(engine, kEngineEncoding, "UTF-8").value_or("\xFF");
}

std::string Engine(std::string_view utf8) {
  // Throws std::bad_optional_access when the UTF-8 text can't be converted.
  return ConvertEncoding(utf8, "UTF-8", kEngineEncoding).value();
}

struct Value {
  bool negative = false;
  std::string integer;  // no leading zeros
  bool whole = true;
};

std::optional<Value> ReadValue(std::string_view text) {
  // The lazy digit group after a greedy 0* keeps at least one digit, so "000" reads as "0". For
  // example, "-007.50" gives negative, "7" and whole false.
  static const std::regex kNumber(R"(([+-]?)0*(\d+?)(?:\.(\d+))?)");
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_match(text.begin(), text.end(), match, kNumber)) return std::nullopt;
  // The value is whole when the fraction is absent or all zeros, as in "3.00".
  return Value{match[1] == "-", match[2].str(),
               match[3].str().find_first_not_of('0') == std::string::npos};
}

// The value when it is whole and has at most `digits` digits.
std::optional<std::int64_t> Small(const Value& value, std::size_t digits) {
  if (!value.whole || value.integer.size() > digits) return std::nullopt;
  // At most 18 digits stays below the int64 limit, so stoll cannot overflow here.
  const std::int64_t magnitude = std::stoll(value.integer);
  return value.negative ? -magnitude : magnitude;
}

std::string Letters(const Value& value, bool small) {
  const std::optional<std::int64_t> number = Small(value, 18);
  if (!number || *number < 1) return "ERR";
  // Strings of n letters count 26^n; find the length, then the place among them.
  std::int64_t left = *number - 1;
  std::size_t length = 1;
  // The loop stops as soon as left is below count, so for 18-digit values count never goes past
  // 26^13 and cannot overflow.
  for (std::int64_t count = 26; left >= count; count *= 26, ++length) left -= count;
  std::string letters(length, 'A');
  for (std::size_t i = length; i-- > 0; left /= 26) letters[i] = static_cast<char>('A' + left % 26);
  if (small) {
    for (char& c : letters) c = static_cast<char>(c - 'A' + 'a');
  }
  return letters;
}

std::string Roman(const Value& value, bool small) {
  const std::optional<std::int64_t> number = Small(value, 4);
  // For example, 1994 takes M, CM, XC and IV from the four places, giving MCMXCIV.
  if (!number || *number < 1 || *number > 3999) return "ERR";
  static const char* const kPlaces[4][10] = {
      {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
      {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
      {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
      {"", "M", "MM", "MMM", "", "", "", "", "", ""}};
  std::string roman;
  for (int place = 3, divisor = 1000; place >= 0; --place, divisor /= 10) {
    roman += kPlaces[place][*number / divisor % 10];
  }
  if (small) {
    for (char& c : roman) c = static_cast<char>(c - 'A' + 'a');
  }
  return roman;
}

// [[fill]align][width] and a name, as characters.
std::optional<std::string> Spelled(std::string_view numberText, const Characters& format) {
  const std::string last = format.empty() ? "" : format.back();
  const std::string utf8Last = Utf8(last);
  std::size_t nameLength = 1;
  // Each of the three Chinese names is two characters long, and its last character is enough to
  // tell that the name has two characters.
  if (utf8Last == "文" || utf8Last == "写" || utf8Last == "额") nameLength = 2;
  if (format.size() < nameLength) return std::nullopt;
  std::string name;
  for (std::size_t i = format.size() - nameLength; i < format.size(); ++i) name += format[i];
  const std::string utf8Name = Utf8(name);
  static const std::regex kNames("A|a|R|r|中文|大写|金额");
  if (!std::regex_match(utf8Name, kNames)) return std::nullopt;
  const Characters prefix(format.begin(), format.end() - static_cast<std::ptrdiff_t>(nameLength));
  const auto isAlign = [](const std::string& c) { return c == "<" || c == ">" || c == "^"; };
  std::string fill = " ";
  std::string align = ">";
  std::size_t at = 0;
  // A second character that is an alignment mark makes the first one the fill. For example, "*^8A"
  // gives fill "*", centre alignment and width 8.
  if (prefix.size() >= 2 && isAlign(prefix[1])) {
    fill = prefix[0];
    align = prefix[1];
    at = 2;
  } else if (!prefix.empty() && isAlign(prefix[0])) {
    align = prefix[0];
    at = 1;
  }
  std::string widthText;
  for (; at < prefix.size(); ++at) widthText += prefix[at];
  // The width has no leading zero and at most six digits, which the next line then caps at 100000.
  if (!std::regex_match(widthText, std::regex("([1-9][0-9]{0,5})?"))) return std::nullopt;
  const std::size_t width = widthText.empty() ? 0 : std::stoul(widthText);
  if (width > 100000) return std::nullopt;

  const std::optional<Value> value = ReadValue(numberText);
  // An unreadable number gives "ERR" only once the format itself has been recognised; otherwise
  // the function returns nothing.
  if (!value) return "ERR";
  std::string text;
  if (utf8Name == "A" || utf8Name == "a") text = Letters(*value, utf8Name == "a");
  if (utf8Name == "R" || utf8Name == "r") text = Roman(*value, utf8Name == "r");
  if (utf8Name == "中文" || utf8Name == "大写") {
    text = Engine(ReferenceChinese(numberText, utf8Name == "大写"));
  }
  if (utf8Name == "金额") text = Engine(ReferenceAmount(numberText));
  // "ERR" is returned as it is, without padding.
  if (text == "ERR") return text;
  // Width counts characters, not bytes, so a two-byte Chinese character fills one place.
  const std::size_t characters = SplitCharacters(text).size();
  const std::size_t fills = width > characters ? width - characters : 0;
  // When centring, the odd fill goes after the text: 5 fills put 2 before and 3 after.
  const std::size_t before = align == ">" ? fills : align == "^" ? fills / 2 : 0;
  std::string padded;
  for (std::size_t i = 0; i < before; ++i) padded += fill;
  padded += text;
  for (std::size_t i = before; i < fills; ++i) padded += fill;
  return padded;
}

std::optional<std::string> ListItem(std::string_view numberText, const Characters& format) {
  if (format.size() < 2 || format.front() != "[" || format.back() != "]") return std::nullopt;
  // The list starts with one empty item, so "[]" holds a single empty item and two commas in a row
  // add an empty item.
  std::vector<std::string> items(1);
  const std::string fullComma = Engine("，");
  const std::string listComma = Engine("、");
  for (std::size_t i = 1; i + 1 < format.size(); ++i) {
    // Three separators are accepted: the ASCII comma, the full-width comma and the enumeration
    // comma.
    if (format[i] == "," || format[i] == fullComma || format[i] == listComma) {
      items.emplace_back();
    } else {
      items.back() += format[i];
    }
  }
  const std::optional<Value> value = ReadValue(numberText);
  if (!value || !value->whole) return "ERR";
  // (v - 1) mod n, never negative, by long division of the digits.
  const auto count = static_cast<std::int64_t>(items.size());
  std::int64_t remainder = 0;
  for (const char digit : value->integer) remainder = (remainder * 10 + digit - '0') % count;
  if (value->negative) remainder = (count - remainder) % count;
  // Item v is counted from 1 and wraps around. With "[a,b,c]", 5 leaves remainder 2 and picks
  // index 1, "b"; 0 picks "c"; -1 leaves 1, becomes 2, and picks "b".
  return items[static_cast<std::size_t>((remainder - 1 + count) % count)];
}

// Dates by example, on std::chrono's calendar.
struct DateShape {
  std::string separator;  // "-", "/", ".", or "年" for 年月日
  bool hasMonth = false, hasDay = false, hasTime = false, hasSeconds = false;
  bool twoDigits = false;
};

std::string Field(long long value, int digits) {
  std::string text = std::to_string(value);
  return std::string(text.size() < static_cast<std::size_t>(digits) ? digits - text.size() : 0,
                     '0') +
         text;
}

std::string WriteDate(const DateShape& shape, std::chrono::year_month_day date,
                      long long secondOfDay) {
  const int shortDigits = shape.twoDigits ? 2 : 1;
  std::string text;
  if (shape.hasMonth) {
    const bool chinese = shape.separator == "年";
    text += Field(static_cast<int>(date.year()), 4) + shape.separator;
    // In the 年 form, the separator before the month is 年 itself, and 月 and 日 follow their numbers
    // instead of acting as separators.
    text += Field(static_cast<unsigned>(date.month()), shortDigits) + (chinese ? "月" : "");
    if (shape.hasDay) {
      text += (chinese ? "" : shape.separator) +
              Field(static_cast<unsigned>(date.day()), shortDigits) + (chinese ? "日" : "");
    }
  }
  if (shape.hasTime) {
    if (shape.hasMonth) text += " ";
    // Hours take the shorter width when the example has one-digit fields; minutes and seconds
    // always take two digits.
    text += Field(secondOfDay / 3600, shortDigits) + ":" + Field(secondOfDay / 60 % 60, 2);
    if (shape.hasSeconds) text += ":" + Field(secondOfDay % 60, 2);
  }
  return text;
}

std::optional<std::string> DateByExample(std::string_view numberText, std::string_view format) {
  using namespace std::chrono;
  // The groups are: 1 year, 2 separator (the backreference makes the day use the same one), 3 and
  // 4 month and day, 5 and 6 the Chinese month and day, 8 to 10 hour, minute and second.
  static const std::regex kExample(
      R"((?:(\d{4})(?:([-/.])(\d{1,2})(?:\2(\d{1,2}))?|年(\d{1,2})月(?:(\d{1,2})日)?))?)"
      R"((?:(^| )(\d{1,2}):(\d{2})(?::(\d{2}))?)?)");
  const std::string utf8 = Utf8(format);
  std::smatch match;
  // The pattern also matches an empty text, so an empty format is rejected here.
  if (utf8.empty() || !std::regex_match(utf8, match, kExample)) return std::nullopt;
  DateShape shape;
  shape.hasMonth = match[1].matched;
  shape.separator = match[2].matched ? match[2].str() : "年";
  const std::string monthText = match[3].matched ? match[3].str() : match[5].str();
  const std::string dayText = match[4].matched ? match[4].str() : match[6].str();
  shape.hasDay = !dayText.empty();
  shape.hasTime = match[8].matched;
  shape.hasSeconds = match[10].matched;
  if (shape.hasTime && shape.hasMonth && !shape.hasDay) return std::nullopt;
  if (shape.separator == "." && !shape.hasDay) return std::nullopt;  // a number format
  std::vector<std::string> shortFields;
  for (const std::string& field : {monthText, dayText, match[8].str()}) {
    if (!field.empty()) shortFields.push_back(field);
  }
  bool single = false;
  bool leadingZero = false;
  for (const std::string& field : shortFields) {
    single = single || field.size() == 1;
    leadingZero = leadingZero || (field.size() == 2 && field[0] == '0');
  }
  // An example that mixes a one-digit field with a zero-padded one, such as "2024-5-06", leaves
  // the digit width undecided and is not taken as a date.
  if (single && leadingZero) return std::nullopt;
  shape.twoDigits = !single;
  // A time-only example sits on an arbitrary valid day; only its time of day is used.
  const year_month_day example{
      year{shape.hasMonth ? std::stoi(match[1].str()) : 2000},
      month{shape.hasMonth ? static_cast<unsigned>(std::stoi(monthText)) : 1},
      day{shape.hasDay ? static_cast<unsigned>(std::stoi(dayText)) : 1}};
  const long long hour = shape.hasTime ? std::stoll(match[8].str()) : 0;
  const long long minute = shape.hasTime ? std::stoll(match[9].str()) : 0;
  const long long second = shape.hasSeconds ? std::stoll(match[10].str()) : 0;
  if (!example.ok() || (shape.hasMonth && example.year() < year{1}) || hour > 23 || minute > 59 ||
      second > 59) {
    return std::nullopt;
  }
  const std::optional<Value> value = ReadValue(numberText);
  if (!value || !value->whole) return "ERR";
  // Each step of the value moves the date by one day, one second or one minute, whichever is the
  // finest field the example shows.
  const long long unit = !shape.hasTime ? 86400 : shape.hasSeconds ? 1 : 60;
  const long long start = hour * 3600 + minute * 60 + second;
  if (!shape.hasMonth) {
    const long long perDay = 86400 / unit;
    long long steps = 0;
    // Reducing the digits modulo steps per day avoids overflow. For "8:30" and value 100, the
    // start step is 510, which becomes 610, written "10:10".
    for (const char digit : value->integer) steps = (steps * 10 + digit - '0') % perDay;
    if (value->negative) steps = -steps;
    // The double modulo keeps negative moves within the day.
    const long long moved = ((start / unit + steps) % perDay + perDay) % perDay;
    return WriteDate(shape, example, moved * unit);
  }
  // Past these no result lies in the years 1 to 9999, nor in std::chrono's years.
  const std::optional<std::int64_t> steps = Small(*value, 12);
  const std::int64_t most = shape.hasDay ? 500'000'000'000 / unit : 200'000;
  if (!steps || *steps > most || *steps < -most) return "ERR";
  const auto inYears = [](year_month_day date) {
    return date.year() >= year{1} && date.year() <= year{9999};
  };
  if (!shape.hasDay) {
    // A year-and-month example moves by whole months, and the result is written without a day.
    const year_month moved = year_month{example.year(), example.month()} + months{*steps};
    const year_month_day date{moved.year(), moved.month(), day{1}};
    return inYears(date) ? WriteDate(shape, date, 0) : "ERR";
  }
  const auto instant = sys_days{example} + seconds{start} + seconds{*steps * unit};
  // Flooring sends an instant before midnight back to the earlier day, so the remaining seconds
  // are never negative.
  const sys_days dayOf = floor<days>(instant);
  const year_month_day date{dayOf};
  return inYears(date) ? WriteDate(shape, date, (instant - dayOf).count()) : "ERR";
}

}  // namespace

std::optional<std::string> ReferenceSpelledFormat(std::string_view numberText,
                                                  std::string_view formatText) {
  const Characters format = SplitCharacters(formatText);
  if (std::optional<std::string> spelled = Spelled(numberText, format)) return spelled;
  // The date reading gets the raw bytes and converts them itself. Its text result goes back to the
  // engine encoding, and "ERR" stays as it is.
  if (std::optional<std::string> date = DateByExample(numberText, formatText)) {
    return *date == "ERR" ? *date : Engine(*date);
  }
  // The list is tried last, so a bracketed text that also fits a spelled name or a date example is
  // read as that instead.
  return ListItem(numberText, format);
}

}  // namespace kolvane
