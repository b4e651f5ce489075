#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "gen/text/number_text.h"

namespace kolvane {

// The text of a run's counter, IntegerToText's, kept from line to line: stepping a positive
// counter up by one changes only its last digits, so that is all a step rewrites.
class CounterText {
 public:
  explicit CounterText(std::int64_t value) : value_(value) { Write(); }

  std::int64_t Value() const { return value_; }
  std::string_view Text() const { return text_; }

  void StepUp() {
    if (++value_ <= 1) {
      Write();
      return;
    }
    for (std::size_t i = text_.size(); i-- > 0;) {
      if (text_[i] != '9') {
        ++text_[i];
        return;
      }
      text_[i] = '0';
    }
    text_.insert(text_.begin(), '1');  // all nines
  }

 private:
  void Write() {
    text_.clear();
    AppendIntegerText(text_, static_cast<std::int32_t>(value_));
  }

  std::int64_t value_;
  std::string text_;
};

}  // namespace kolvane
