#pragma once

#include <string>
#include <string_view>

namespace kolvane {

// A number with at most one sign, inside any groups, each opened by "(", "-(" or "--(" and
// all closed after it: "5", "-7.50", "((+5))", "-(-(007))", "--(-(5))". Every such text
// evaluates to the number as it was typed, negative when its "-" signs are odd in count,
// and keeping its "+" when there is no "-" at all. Appends that to `out` and returns true;
// returns false, leaving `out` alone, for any other text. One pass over the text, so that a
// number of millions of digits, or one inside thousands of groups, stays cheap.
bool AppendLoneNumber(std::string_view text, std::string& out);

}  // namespace kolvane
