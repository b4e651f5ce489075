#pragma once

// A thin layer over Boost.Regex with the evaluator's conventions: Perl syntax, byte
// offsets, and failures as empty results instead of exceptions.

#include <boost/regex.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kolvane {

class MatchResult {
 public:
  struct Group {
    bool matched = false;
    std::size_t offset = 0;
    std::size_t length = 0;
  };

  MatchResult() = default;
  explicit MatchResult(std::vector<Group> groups) : groups_(std::move(groups)) {}

  bool IsEmpty() const { return groups_.empty(); }
  // Empty when the group took no part in the match, or matched an empty piece.
  std::string GroupText(std::string_view searched, int group) const;
  std::string_view GroupView(std::string_view searched, int group) const;
  // `searched` with the whole match replaced by `replacement`, taken literally.
  std::string SpliceMatch(std::string_view searched, std::string_view replacement) const;

 private:
  std::vector<Group> groups_;
};

class Pattern {
 public:
  bool Compile(std::string_view pattern, bool caseSensitive = true);
  int GroupCount() const;
  // The leftmost match that starts at `start` or later, the text before it still seen by
  // look-behind: the leftmost match of the whole text when none can start before `start`.
  MatchResult Search(std::string_view text, std::size_t start = 0) const;
  // `text` with every match replaced by `replacement`, a format in which "$&" stands for
  // the match; empty when the replacement fails.
  std::string ReplaceAll(std::string_view text, std::string_view replacement) const;
  bool FullMatch(std::string_view text) const;

 private:
  std::optional<boost::regex> regex_;
};

// A pattern the evaluator knows to be valid, compiled case-insensitively.
Pattern CompileFixed(std::string_view pattern);

}  // namespace kolvane
