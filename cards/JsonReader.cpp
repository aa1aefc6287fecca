/*
 * Walks JSON text once from front to back and builds no tree: at_ marks how far the text is
 * consumed, and the callbacks given to Members and Elements take the values. A callback has to
 * consume its value whole, or the comma or closing bracket looked for next is not there and Fail
 * throws. Skip recurses through the same two walkers with a growing depth, which Deep bounds.
 * Number checks a number's form before WholePart converts it, so WholePart tests nothing again.
 */
#include "cards/JsonReader.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include "base/Hex.h"
#include "base/MessageText.h"
#include "base/Utf16.h"
#include "base/Utf8.h"
#include "cards/SynthCards.h"

namespace {

constexpr int MaxDepth = 64;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number of JSON's form, cut toward zero to a whole number, worked out from
// its digits: exact, and past the range of long long its end.
long long WholePart(std::string_view number) {
  const bool negative = number.starts_with('-');
  if (negative) number.remove_prefix(1);
  const std::size_t exponentAt = number.find_first_of("eE");
  long long exponent = 0;  // beyond a million, no digit can count
  if (exponentAt != std::string_view::npos) {
    std::string_view digits = number.substr(exponentAt + 1);
    const bool below = digits.starts_with('-');
    if (below || digits.starts_with('+')) digits.remove_prefix(1);
    for (const char c : digits) exponent = std::min(exponent * 10 + (c - '0'), 1000000LL);
    if (below) exponent = -exponent;
    number = number.substr(0, exponentAt);
  }
  const std::size_t point = number.find('.');
  // How many digits stand before the point once the exponent has moved it. For 12.5e1 that is 2 +
  // 1 = 3, so the loop takes 1, 2 and 5 and gives 125; for 5e-1 it is 0, and so is the result.
  const long long beforePoint =
      static_cast<long long>(point == std::string_view::npos ? number.size() : point) + exponent;
  if (beforePoint <= 0) return 0;
  const unsigned long long limit =
      negative ? 1ULL << 63 : static_cast<unsigned long long>(std::numeric_limits<long long>::max());
  unsigned long long whole = 0;
  long long taken = 0;
  for (const char c : number) {
    if (taken == beforePoint) break;
    if (c == '.') continue;
    const unsigned digit = static_cast<unsigned>(c - '0');
    if (whole > (limit - digit) / 10) return negative ? std::numeric_limits<long long>::min()
                                                      : std::numeric_limits<long long>::max();
    whole = whole * 10 + digit;
    ++taken;
  }
  // The zeros an exponent puts after the digits.
  for (; taken < beforePoint && whole != 0; ++taken) {
    // At most 19 rounds run before the limit ends them, however large the exponent; a whole of 0
    // never gets here.
    if (whole > limit / 10) return negative ? std::numeric_limits<long long>::min()
                                            : std::numeric_limits<long long>::max();
    whole *= 10;
  }
  // Negated while still unsigned, because the lowest long long, -2^63, has no positive counterpart
  // to negate.
  return negative ? static_cast<long long>(0 - whole) : static_cast<long long>(whole);
}

}  // namespace

Json::Json(std::string_view text, const std::string& fileName) : text_(text), fileName_(fileName) {
  if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
}

void Json::Fail(const std::string& why) const {
  int line = 1;
  // Lines are counted only on failure, from the line feeds before at_, so the line named is the
  // one reading has reached.
  for (std::size_t i = 0; i < at_ && i < text_.size(); ++i) line += text_[i] == '\n';
  throw SynthSettingsError(MessageText(fileName_) + ", line " + std::to_string(line) + ": " + why);
}

void Json::Deep(int depth) const {
  if (depth > MaxDepth) Fail("nested too deep");
}

void Json::Blanks() {
  while (at_ < text_.size() && std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos) ++at_;
}

bool Json::Take(char c) {
  Blanks();
  if (at_ < text_.size() && text_[at_] == c) return ++at_, true;
  return false;
}

void Json::Expect(char c) {
  if (!Take(c)) Fail(std::string("'") + c + "' expected");
}

char Json::Peek() {
  Blanks();
  return at_ < text_.size() ? text_[at_] : '\0';
}

// Peek also gives NUL for a NUL byte in the text, so the position decides; such a byte counts as
// text left over.
bool Json::AtEnd() { return Peek() == '\0' && at_ >= text_.size(); }

bool Json::Word(std::string_view word) {
  Blanks();
  // Only the front is compared: of "truex" the x stays behind, for the next Expect or AtEnd check
  // to refuse.
  if (text_.substr(at_, word.size()) != word) return false;
  at_ += word.size();
  return true;
}

std::string Json::String() {
  Expect('"');
  std::string out;
  for (;;) {
    if (at_ >= text_.size()) Fail("a string is not closed");
    const char c = text_[at_++];
    if (c == '"') return out;
    // Where char is signed, the bytes of non-ASCII UTF-8 letters are negative and would pass for
    // control characters without the cast.
    if (static_cast<unsigned char>(c) < 0x20) Fail("a control character in a string");
    if (c != '\\') {
      out += c;
      continue;
    }
    if (at_ >= text_.size()) Fail("a string is not closed");
    const char e = text_[at_++];
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'u': Unicode(out); break;
      case '"': case '\\': case '/': out += e; break;
      default: Fail("an unknown escape in a string");
    }
  }
}

void Json::Unicode(std::string& out) {
  auto unit = [&] {
    if (at_ + 4 > text_.size()) Fail("a short \\u escape");
    std::uint32_t code = 0;
    for (const char c : text_.substr(at_, 4)) {
      const int digit = HexDigitValue(c);
      if (digit < 0) Fail("a bad \\u escape");
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    at_ += 4;
    return code;
  };
  const std::uint32_t first = unit();
  // The escape after a high surrogate is taken with it, whatever it holds.
  std::optional<std::uint32_t> next;
  if (IsHighSurrogate(first) && text_.substr(at_, 2) == "\\u") {
    at_ += 2;
    next = unit();
  }
  AppendUtf8(out, DecodeUtf16(first, next).code);
}

// -? (0 | [1-9][0-9]*) (. [0-9]+)? ([eE] [+-]? [0-9]+)?
std::string_view Json::Number() {
  // No blanks are passed over here; both callers have done that through Peek.
  const std::size_t start = at_;
  auto digits = [&] {
    const std::size_t first = at_;
    while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
    if (at_ == first) Fail("a number without its digits");
  };
  if (at_ < text_.size() && text_[at_] == '-') ++at_;
  // A leading 0 stands alone: 01 is read as 0, and the 1 left behind fails at whatever is expected
  // next.
  if (at_ < text_.size() && text_[at_] == '0') ++at_;
  else digits();
  if (at_ < text_.size() && text_[at_] == '.') ++at_, digits();
  if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
    ++at_;
    if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
    digits();
  }
  return text_.substr(start, at_ - start);
}

std::optional<long long> Json::Scalar(int depth) {
  const char c = Peek();
  if (c == '-' || IsDigit(c)) return WholePart(Number());
  if (Word("true")) return 1;
  if (Word("false")) return 0;
  Skip(depth);
  return std::nullopt;
}

void Json::Skip(int depth) {
  Deep(depth);
  const char c = Peek();
  if (c == '"') String();
  else if (c == '{') Members(depth + 1, [&](const std::string&) { Skip(depth + 1); });
  else if (c == '[') Elements(depth + 1, [&] { Skip(depth + 1); });
  else if (Word("null") || Word("true") || Word("false")) {}
  else if (c == '-' || IsDigit(c)) Number();
  else Fail("a value expected");
}

void CheckJson(std::string_view text, const std::string& fileName) {
  Json json(text, fileName);
  // Depth counts the lists and objects around a value: from 0, 64 of them may nest, and the 65th
  // fails.
  json.Skip(0);
  if (!json.AtEnd()) json.Fail("text after the value");
}
