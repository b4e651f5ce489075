/*
 * Wraps a Boost.Regex in Pattern and reports matches in MatchResult as offsets into the searched
 * text. A Pattern holds an optional compiled regex; operations on an uncompiled one give empty or
 * unchanged results, and Boost exceptions are caught and turned into empty results too. Because
 * MatchResult keeps only offsets, GroupView, GroupText and SpliceMatch must be given the same text
 * that Search was given.
 */
#include "eval/rewriting/pattern.h"

#include <exception>
#include <iterator>

namespace kolvane {

// An out-of-range or unmatched group gives the same empty view as a group that matched empty text.
std::string_view MatchResult::GroupView(std::string_view searched, int group) const {
  if (group < 0 || static_cast<std::size_t>(group) >= groups_.size()) return {};
  const Group& g = groups_[static_cast<std::size_t>(group)];
  if (!g.matched) return {};
  return searched.substr(g.offset, g.length);
}

std::string MatchResult::GroupText(std::string_view searched, int group) const {
  return std::string(GroupView(searched, group));
}

// Replaces only group 0's span: with "6+2*3" matched at "2*3" (offset 2, length 3), replacement
// "6" gives "6+6".
std::string MatchResult::SpliceMatch(std::string_view searched,
                                     std::string_view replacement) const {
  if (IsEmpty()) return std::string(searched);
  const Group& whole = groups_.front();
  std::string result;
  result.reserve(searched.size() - whole.length + replacement.size());
  result.append(searched.substr(0, whole.offset));
  result.append(replacement);
  result.append(searched.substr(whole.offset + whole.length));
  return result;
}

bool Pattern::Compile(std::string_view pattern, bool caseSensitive) {
  // Resetting first keeps a failed compile from leaving the previous regex in place.
  regex_.reset();
  // Perl syntax is always used; case-insensitivity is added only on request.
  boost::regex_constants::syntax_option_type flags = boost::regex_constants::perl;
  if (!caseSensitive) flags |= boost::regex_constants::icase;
  try {
    regex_.emplace(pattern.begin(), pattern.end(), flags);
  } catch (const std::exception&) {
    regex_.reset();
  }
  return regex_.has_value();
}

int Pattern::GroupCount() const {
  return regex_ ? static_cast<int>(regex_->mark_count()) : 0;
}

MatchResult Pattern::Search(std::string_view text, std::size_t start) const {
  // A start equal to the text's size still searches the empty tail; only a start beyond it returns
  // no match.
  if (!regex_ || text.empty() || start > text.size()) return {};
  try {
    boost::match_results<std::string_view::const_iterator> match;
    // match_prev_avail tells Boost that characters exist before `start`, so look-behind and word
    // boundaries at the start see them.
    const auto flags = start > 0 ? boost::regex_constants::match_prev_avail
                                 : boost::regex_constants::match_default;
    // The last argument is where look-behind may look back to.
    if (!boost::regex_search(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), match,
                             *regex_, flags, text.begin())) {
      return {};
    }
    std::vector<MatchResult::Group> groups(match.size());
    for (std::size_t i = 0; i < match.size(); ++i) {
      // Unmatched groups keep the entry the vector constructed.
      if (!match[i].matched) continue;
      // Offsets are measured from the text's beginning, not from `start`, so they index `searched`
      // directly.
      groups[i] = {true, static_cast<std::size_t>(match[i].first - text.begin()),
                   static_cast<std::size_t>(match[i].length())};
    }
    return MatchResult(std::move(groups));
  } catch (const std::exception&) {
    return {};
  }
}

std::string Pattern::ReplaceAll(std::string_view text, std::string_view replacement) const {
  // Empty text returns empty before the regex is checked.
  if (text.empty()) return {};
  if (!regex_) return std::string(text);
  try {
    std::string result;
    boost::regex_replace(std::back_inserter(result), text.begin(), text.end(), *regex_,
                         std::string(replacement), boost::regex_constants::format_all);
    return result;
  } catch (const std::exception&) {
    // On an exception the result is empty, not the original text.
    return {};
  }
}

bool Pattern::FullMatch(std::string_view text) const {
  if (!regex_) return false;
  try {
    // Unlike Search, the whole text must match.
    return boost::regex_match(text.begin(), text.end(), *regex_);
  } catch (const std::exception&) {
    return false;
  }
}

Pattern CompileFixed(std::string_view pattern) {
  Pattern compiled;
  // Level patterns are compiled case-insensitively; if compiling fails, every search on the
  // returned Pattern is empty.
  compiled.Compile(pattern, /*caseSensitive=*/false);
  return compiled;
}

}  // namespace kolvane
