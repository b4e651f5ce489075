#pragma once

namespace kolvane {

// Why the direct evaluator hands a text to the rewriting pipeline: every case in which
// reading the text once, left to right, would not give the pipeline's bytes. Byte-identity
// with rewriting rests on this table; each row names its shape, an example and the reason.
//
// | Handover            | example            | why the pipeline's bytes differ              |
// |---------------------|--------------------|----------------------------------------------|
// | kLoneNumber         | "--5", "(+5)"      | nothing is computed: the pipeline keeps the  |
// |                     |                    | number as typed ("+", zeros), less folds     |
// | kSignsBeforeGroup   | "+(1-2)", "-+(3)"  | a "+" or stacked signs before "(" fold with  |
// |                     |                    | the group's value, or not, as it reduces     |
// | kStackedSigns       | "+-5*2", "--+5"    | sign runs the pipeline's folding leaves, in  |
// |                     |                    | part, where it finds them                    |
// | kNoOperand          | "()", "2(+)3"      | no number where an operand stands: the text  |
// |                     |                    | stays partly unreduced                       |
// | kMalformedNumber    | "5.(3)", "1.2.3"   | a "." without digits after it, or a second   |
// |                     |                    | ".": the pipeline reads other numbers there  |
// | kGroupBeforePoint   | "(3).5", "-(5).5"  | a reduced group runs into the number after   |
// |                     |                    | its ")"                                      |
// | kUnclosedGroup      | "1+(2"             | the "(" stays, and how much reduces beside   |
// |                     |                    | it depends on the pipeline's passes          |
// | kUnmatchedClose     | "1)"               | the ")" stays beside what reduces            |
//
// Not handed over: a text that validation refuses ("1++2", "1---2") gives ERR at once; an
// operation that fails (a zero divisor, a result too long, work beyond the allowance)
// gives ERR, as the pipeline does. Whole numbers that need exact decimals (a fraction,
// "-0", an overflow, a quotient) only move the direct evaluator to exact decimals.
enum class Handover : unsigned char {
  kNone,  // the direct evaluator wrote the value, or ERR, itself
  kLoneNumber,
  kSignsBeforeGroup,
  kStackedSigns,
  kNoOperand,
  kMalformedNumber,
  kGroupBeforePoint,
  kUnclosedGroup,
  kUnmatchedClose,
  kRefusedText,  // found while reading; validation then gives ERR, so never returned
};

}  // namespace kolvane
