// Decimal reading, writing and arithmetic against exact integer arithmetic.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "decimal_oracle.h"
#include "eval/decimal/decimal.h"

namespace {

using namespace kolvane::oracle;
using kolvane::Decimal;

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckResult(const Decimal& result, const Expected& expected) {
  Check(result.ToText() == expected.text);
  Check(result.FractionWidth() == expected.width);
}

// Reading a number and writing it back gives its canonical text, which reads back as the
// same value.
void CheckText(std::string_view text, const Decimal& value) {
  const Operand operand = ParseOperand(text);
  const std::string written = value.ToText();
  Check(written == Canonical(operand.negative, operand.digits, operand.fractionDigits));
  Check(value.FractionWidth() == operand.Width());
  Decimal again;
  Check(again.FromText(written) && again.ToText() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A scale byte, then two number texts separated by a line break.
  if (size < 1) return 0;
  const int scale = data[0] % 40 - 2;
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t cut = rest.find('\n');
  const std::string_view first = rest.substr(0, cut);
  const std::string_view second = cut == std::string_view::npos ? "" : rest.substr(cut + 1);

  Decimal a;
  Decimal b;
  const bool aRead = a.FromText(first);
  const bool bRead = b.FromText(second);
  if (!aRead) Check(a.ToText() == "0" && a.FractionWidth() == 0);
  if (!aRead || !bRead) return 0;
  CheckText(first, a);
  CheckText(second, b);

  const Operand x = ParseOperand(first);
  const Operand y = ParseOperand(second);
  CheckResult(Decimal::Add(a, b), ExpectedSum(x, y, false));
  CheckResult(Decimal::Subtract(a, b), ExpectedSum(x, y, true));
  CheckResult(Decimal::Multiply(a, b), ExpectedProduct(x, y));
  CheckResult(Decimal::Remainder(a, b), ExpectedRemainder(x, y));
  long kept = 0;
  CheckResult(Decimal::Divide(a, b, scale), ExpectedQuotient(x, y, scale, &kept));
  Check(Decimal::QuotientFractionDigits(a, b, scale) == kept);
  return 0;
}
