/*
 * Runs ICU regular expressions over 16-bit text for testing, replacing and splitting. Each call
 * translates and compiles its pattern anew into a local Matcher, then steps through the matches
 * from left to right with Find. Replacing and splitting share one scheme: last marks the end of
 * the previous match, the text between last and the next start is copied, and the tail follows
 * after the loop. ICU status codes become exceptions at each step, so a failed match is not
 * mistaken for no match.
 */
#include "toolkit/data/regex.hpp"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

#include "engine/errors/error_kinds.hpp"

namespace Velmor::Rgx {

namespace {

// The sets carry their own brackets so that they work alone and inside a set of the pattern: ICU
// reads a nested set as a union, so "[\w.]" still means a word character or a dot.
constexpr std::u16string_view kWord = u"[\\p{L}\\p{M}\\p{Nd}\\p{Pc}]";
constexpr std::u16string_view kNotWord = u"[^\\p{L}\\p{M}\\p{Nd}\\p{Pc}]";
constexpr std::u16string_view kSpace = u"[\\p{White_Space}]";
constexpr std::u16string_view kNotSpace = u"[^\\p{White_Space}]";

// The pattern with the class escapes spelled as the sets above (not inside \Q...\E).
icu::UnicodeString Translate(std::u16string_view pattern) {
  eng::String out;
  out.reserve(pattern.size());
  bool quoted = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char16_t c = pattern[i];
    if (c != u'\\' || i + 1 == pattern.size()) {
      out += c;
      continue;
    }
    // The backslash and its follower are consumed together, so in an escaped backslash followed by
    // "w" the "w" stays a plain letter.
    const char16_t next = pattern[++i];
    if (quoted) {
      if (next == u'E') quoted = false;
      out += c;
      out += next;
      continue;
    }
    switch (next) {
      case u'w': out += kWord; break;
      case u'W': out += kNotWord; break;
      case u's': out += kSpace; break;
      case u'S': out += kNotSpace; break;
      default:
        if (next == u'Q') quoted = true;
        out += c;
        out += next;
    }
  }
  return icu::UnicodeString(out.data(), static_cast<int32_t>(out.size()));
}

eng::String Text(const icu::UnicodeString& s) {
  return eng::String(s.getBuffer(), static_cast<std::size_t>(s.length()));
}

// One compiled pattern bound to one input. The ICU matcher refers to input instead of copying it,
// and it needs the pattern alive, so all three live here together; moving a Matcher would leave
// its matcher tied to the old input.
struct Matcher {
  std::unique_ptr<icu::RegexPattern> pattern;
  std::unique_ptr<icu::RegexMatcher> matcher;
  icu::UnicodeString input;

  Matcher(std::u16string_view text, std::u16string_view patternText)
      : input(text.data(), static_cast<int32_t>(text.size())) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    pattern.reset(icu::RegexPattern::compile(Translate(patternText), 0, parseError, status));
    if (U_FAILURE(status)) throw eng::ArgumentError(std::string("Rgx: invalid pattern: ") + u_errorName(status));
    matcher.reset(pattern->matcher(input, status));
    Check(status);
  }

  static void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw eng::InvalidOperation(std::string("Rgx: matching failed: ") + u_errorName(status));
  }

  // Moves to the next match. ICU steps forward after an empty match, so loops over Find come to an
  // end. Start, End and Group are valid only after it has returned true.
  bool Find() {
    UErrorCode status = U_ZERO_ERROR;
    const bool found = matcher->find(status);
    Check(status);
    return found;
  }
  // Gives -1 for a group that exists but took no part in the match; Group and Split rely on that.
  int32_t Start(int32_t group = 0) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t at = matcher->start(group, status);
    Check(status);
    return at;
  }
  int32_t End(int32_t group = 0) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t at = matcher->end(group, status);
    Check(status);
    return at;
  }
  // The group's text; a group that took no part gives the empty text.
  eng::String Group(int32_t group) {
    const int32_t start = Start(group);
    if (start < 0) return eng::String();
    return Text(icu::UnicodeString(input, start, End(group) - start));
  }
  eng::String Slice(int32_t from, int32_t to) const { return Text(icu::UnicodeString(input, from, to - from)); }
};

bool IsDigit(char16_t c) noexcept { return c >= u'0' && c <= u'9'; }

// The replacement text for the current match.
eng::String Expand(Matcher& m, std::u16string_view replacement) {
  const int32_t groups = m.matcher->groupCount();
  eng::String out;
  for (std::size_t i = 0; i < replacement.size(); ++i) {
    const char16_t c = replacement[i];
    if (c != u'$' || i + 1 == replacement.size()) {
      out += c;
      continue;
    }
    if (replacement[i + 1] == u'$') {
      out += u'$';
      ++i;
      continue;
    }
    // The longest digit run naming an existing group.
    std::size_t digits = 0;
    while (i + 1 + digits < replacement.size() && IsDigit(replacement[i + 1 + digits])) ++digits;
    bool done = false;
    // Tries the whole digit run first, then shorter ones. With 3 groups, "$12" fails as 12,
    // succeeds as group 1, and the "2" is copied as text. Group 0 is the whole match.
    for (std::size_t n = digits; n > 0 && !done; --n) {
      long long number = 0;
      // Stopping once number exceeds groups keeps a long digit run from overflowing.
      for (std::size_t k = 0; k < n && number <= groups; ++k) number = number * 10 + (replacement[i + 1 + k] - u'0');
      if (number <= groups) {
        out += m.Group(static_cast<int32_t>(number));
        // Leaves i on the last digit used; the loop's own increment steps past it.
        i += n;
        done = true;
      }
    }
    // No such group: the "$" stays, and any digits follow as ordinary text.
    if (!done) out += c;
  }
  return out;
}

}  // namespace

bool IsMatch(std::u16string_view input, std::u16string_view pattern) {
  Matcher m(input, pattern);
  return m.Find();
}

// For example "a1b22" with pattern "[0-9]+" and replacement "<$0>" becomes "a<1>b<22>". Without a
// match the input comes back unchanged.
eng::String Rpl(std::u16string_view input, std::u16string_view pattern, std::u16string_view replacement) {
  Matcher m(input, pattern);
  eng::String out;
  int32_t last = 0;
  while (m.Find()) {
    out += m.Slice(last, m.Start());
    out += Expand(m, replacement);
    last = m.End();
  }
  out += m.Slice(last, m.input.length());
  return out;
}

eng::String Rmv(std::u16string_view input, std::u16string_view pattern) { return Rpl(input, pattern, u""); }

std::vector<eng::String> Split(std::u16string_view input, std::u16string_view pattern) {
  Matcher m(input, pattern);
  std::vector<eng::String> pieces;
  const int32_t groups = m.matcher->groupCount();
  int32_t last = 0;
  while (m.Find()) {
    pieces.push_back(m.Slice(last, m.Start()));
    for (int32_t g = 1; g <= groups; ++g) {
      // A group that took no part adds no piece, whereas one that captured empty text adds an
      // empty piece. "a1b" split at "([0-9])" gives "a", "1", "b".
      if (m.Start(g) >= 0) pieces.push_back(m.Group(g));
    }
    last = m.End();
  }
  pieces.push_back(m.Slice(last, m.input.length()));
  return pieces;
}

}  // namespace Velmor::Rgx
