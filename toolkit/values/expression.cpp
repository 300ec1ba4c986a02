/*
 * Evaluates an arithmetic text in one left-to-right pass, without building a tree. Sum calls
 * Product, Product calls Unary, and Unary calls itself after a sign, Sum after an opening
 * parenthesis, or else Number; this chain gives the operators their precedence. The methods share
 * one cursor, pos_, which moves over accepted input and is set back only to place an error
 * message.
 */
#include "toolkit/values/expression.hpp"

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/errors/error_kinds.hpp"

namespace Velmor::M {

namespace {

// Bounds the recursion, so that long runs of signs or parentheses raise an error instead of
// exhausting the stack.
constexpr int kMaxDepth = 64;

class Parser {
 public:
  explicit Parser(std::u16string_view text) : text_(text) {}

  double Run() {
    double value = Sum(0);
    SkipSpace();
    // Text that Sum could not use is an error: "1 2" stops at position 2.
    if (pos_ < text_.size()) Fail("unexpected character");
    return value;
  }

 private:
  [[noreturn]] void Fail(const char* what) const {
    throw eng::FormatError(std::string("Evaluate: ") + what + " at position " + std::to_string(pos_));
  }

  void SkipSpace() {
    while (pos_ < text_.size() && (text_[pos_] == u' ' || text_[pos_] == u'\t' || text_[pos_] == u'\n' ||
                                   text_[pos_] == u'\r')) {
      ++pos_;
    }
  }

  // Skips white space even when it returns false, so pos_ then stands at the next token.
  bool Take(char16_t c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  double Sum(int depth) {
    double value = Product(depth);
    // Looping instead of recursing makes the operators group from the left: 8 - 3 - 2 is 3.
    for (;;) {
      if (Take(u'+')) {
        value += Product(depth);
      } else if (Take(u'-')) {
        value -= Product(depth);
      } else {
        return value;
      }
    }
  }

  double Product(int depth) {
    double value = Unary(depth);
    for (;;) {
      if (Take(u'*')) {
        value *= Unary(depth);
      } else if (Take(u'/')) {
        // A zero divisor raises nothing; IEEE division gives an infinity or NaN.
        value /= Unary(depth);
      } else {
        return value;
      }
    }
  }

  double Unary(int depth) {
    // A sign uses up a level just as a parenthesis does. Operands side by side share the same
    // depth, so a long flat expression is not limited.
    if (depth >= kMaxDepth) Fail("nesting too deep");
    if (Take(u'-')) return -Unary(depth + 1);
    if (Take(u'+')) return Unary(depth + 1);
    if (Take(u'(')) {
      double value = Sum(depth + 1);
      if (!Take(u')')) Fail("')' expected");
      return value;
    }
    return Number();
  }

  static bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

  double Number() {
    SkipSpace();
    std::size_t start = pos_;
    // Counts the digits on both sides of the point, so "5." and ".5" pass but "." alone does not.
    std::size_t digits = 0;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_, ++digits;
    if (pos_ < text_.size() && text_[pos_] == u'.') {
      ++pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_, ++digits;
    }
    if (digits == 0) {
      pos_ = start;
      Fail(pos_ < text_.size() ? "number expected" : "unexpected end");
    }
    if (pos_ < text_.size() && (text_[pos_] == u'e' || text_[pos_] == u'E')) {
      // Remembers the exponent letter, where a missing exponent is reported: "2e+" fails at
      // position 1.
      std::size_t mark = pos_++;
      if (pos_ < text_.size() && (text_[pos_] == u'+' || text_[pos_] == u'-')) ++pos_;
      if (pos_ >= text_.size() || !IsDigit(text_[pos_])) {
        pos_ = mark;
        Fail("exponent digits expected");
      }
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
    // Only ASCII digits, '.', 'e', signs reach here.
    std::string ascii(text_.begin() + static_cast<std::ptrdiff_t>(start),
                      text_.begin() + static_cast<std::ptrdiff_t>(pos_));
    double value = 0.0;
    auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // from_chars leaves value unchanged when the number is out of range, so it cannot be used as
    // the result here.
    if (ec == std::errc::result_out_of_range) {
      // Too large gives infinity, too small 0: parse again with strtod's overflow handling.
      value = std::strtod(ascii.c_str(), nullptr);
    } else if (ec != std::errc() || end != ascii.data() + ascii.size()) {
      pos_ = start;
      Fail("malformed number");
    }
    return value;
  }

  // A view, not a copy: the caller's text must outlive the parser.
  std::u16string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

float Evaluate(std::u16string_view exp) { return static_cast<float>(Parser(exp).Run()); }

}  // namespace Velmor::M
