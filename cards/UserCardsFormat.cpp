// The text of the user's cards file: reading it line by line, writing it.

#include <charconv>

#include "base/Hex.h"
#include "base/MessageText.h"
#include "cards/CardInventory.h"
#include "cards/UserCards.h"
#include "platform/SystemConventions.h"

namespace {

// Only space and tab are trimmed; any other control character stays part of the text around it.
constexpr std::string_view Blanks = " \t";
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";


std::string_view TrimLeft(std::string_view text) {
  const std::size_t first = text.find_first_not_of(Blanks);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view TrimRight(std::string_view text) {
  const std::size_t last = text.find_last_not_of(Blanks);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

// The length 3 is given because a view made from the bare literal would stop at its NUL, and NUL
// has to count here too: ReadLine refuses a line that holds one.
bool HoldsLineBreak(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// Reads one line after another; a line ends at LF, CR LF or CR.
class Lines {
 public:
  explicit Lines(std::string_view text) : rest_(text) {}

  bool Next(std::string_view& line) {
    if (rest_.empty()) return false;
    ++number_;
    const std::size_t end = rest_.find_first_of("\r\n");
    line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      rest_ = {};
    } else {
      // CR LF is taken as one end, else each such line would count twice and the numbers in error
      // messages would be wrong. The size test keeps a CR that is the last character from reading
      // past the text.
      const bool crLf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
      rest_.remove_prefix(end + (crLf ? 2 : 1));
    }
    return true;
  }
  int Number() const { return number_; }

 private:
  std::string_view rest_;
  int number_ = 0;
};

class Reader {
 public:
  explicit Reader(const std::string& fileName) : fileName_(fileName) {}

  std::vector<TCardEntry> Read(std::string_view text) {
    // Tested before the lines are read, because plain letters in UTF-16 carry NUL bytes and would
    // otherwise be reported as a NUL character.
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
      Fail(1, "UTF-16 text; save the file as UTF-8");
    // Left in place, the mark would be the first line's front character and hide its [ or ;.
    if (text.starts_with(Utf8Mark)) text.remove_prefix(Utf8Mark.size());
    Lines lines(text);
    std::string_view line;
    while (lines.Next(line)) ReadLine(lines.Number(), line);
    // Moves the member out instead of copying it, so a Reader is good for one Read.
    return std::move(cards_);
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& reason) const {
    throw UserCardsError(MessageText(fileName_) + ", line " + std::to_string(line) + ": " + reason);
  }

  void ReadLine(int number, std::string_view line) {
    // Comes before the comment test, so a NUL inside a comment is refused as well.
    if (line.find('\0') != line.npos) Fail(number, "a NUL character; this is no text file");
    const std::string_view text = TrimLeft(line);
    if (text.empty() || text.front() == ';' || text.front() == '#') return;
    if (text.front() == '[')
      ReadCardName(number, TrimRight(text));
    else
      ReadBank(number, text);
  }

  // Only the outer brackets are taken off: "[a]b]" names the card "a]b", and blanks inside the
  // brackets are kept. Each such line starts a new card, even when the name was used before.
  void ReadCardName(int number, std::string_view text) {
    if (text.size() < 2 || text.back() != ']') Fail(number, "a card name in brackets ends with ]");
    const std::string_view name = text.substr(1, text.size() - 2);
    if (name.empty()) Fail(number, "the card has no name between [ and ]");
    cards_.push_back({std::string(name), {}});
  }

  // Splits at the first =, so a path may hold more of them, and blanks at the path's end stay part
  // of it: "3 = a=b.sf2" gives bank 3 and "a=b.sf2". The bank goes to the card started last.
  void ReadBank(int number, std::string_view text) {
    const std::size_t equals = text.find('=');
    if (equals == text.npos) Fail(number, "expected [card name], N=path or a ; comment");
    const std::string_view numberText = TrimRight(text.substr(0, equals));
    const std::optional<std::int32_t> bank = ParseBankNumber(numberText);
    if (!bank) Fail(number, BadBankNumberMessage(numberText));
    const std::string_view path = TrimLeft(text.substr(equals + 1));
    if (path.empty()) Fail(number, "no bank file after " + std::string(numberText) + "=");
    if (cards_.empty()) Fail(number, "a bank file before any [card name]");
    std::vector<TBankEntry>& banks = cards_.back().banks;
    if (banks.size() == MaxCardBanks) Fail(number, "a card holds at most 256 banks");
    banks.push_back({*bank, std::string(path)});
  }

  // A reference, so the string has to outlive the Reader; the temporary in ParseUserCards meets
  // this.
  const std::string& fileName_;
  std::vector<TCardEntry> cards_;
};

}  // namespace

std::vector<TCardEntry> ParseUserCards(std::string_view text, const std::string& fileName) {
  return Reader(fileName).Read(text);
}

// Accepts decimal digits with an optional minus and nothing else: "-5" is read, while "+5", " 5",
// "5x" and the out-of-range "2147483648" give nothing.
std::optional<std::int32_t> ParseBankNumber(std::string_view text) {
  std::int32_t number = 0;
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, number);
  if (text.empty() || error != std::errc() || end != last) return std::nullopt;
  return number;
}

std::string BadBankNumberMessage(std::string_view text) {
  return "Bad bank number '" + VisibleText(text) + "': expected a whole number from -2147483648 to 2147483647";
}

// The backslash is doubled so that a typed \t and a real tab look different. Bytes from 0x7F up
// are escaped one at a time, so a UTF-8 letter shows as several escapes.
std::string VisibleText(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') shown += "\\\\";
    else if (byte >= 0x20 && byte < 0x7F) shown += c;
    else if (c == '\t') shown += "\\t";
    else if (c == '\f') shown += "\\f";
    else if (c == '\v') shown += "\\v";
    else if (c == '\r') shown += "\\r";
    else if (c == '\n') shown += "\\n";
    else AppendHexEscape(shown, byte);
  }
  return shown;
}

std::string WhyNameCannotBeKept(std::string_view name) {
  if (name.empty()) return "A card needs a name";
  if (HoldsLineBreak(name)) return "A card name cannot hold a line break";
  return {};
}

// An empty result means the path can be kept. Blanks at the end are allowed, since ReadBank keeps
// them.
std::string WhyPathCannotBeKept(std::string_view path) {
  if (path.empty()) return "A bank file needs a path";
  if (HoldsLineBreak(path)) return "A bank file's path cannot hold a line break";
  // Blanks after "=" are skipped when the file is read.
  if (Blanks.find(path.front()) != Blanks.npos) return "A bank file's path cannot begin with a blank";
  return {};
}

std::string UserCardsText(const std::vector<TCardEntry>& cards) {
  std::string text = "; Bankscriber's own cards: [card name], then N=path for each bank file at bank number N";
  text += TextLineEnd;
  for (const TCardEntry& card : cards) {
    // Throws instead of writing a name that ParseUserCards would refuse or read back differently;
    // paths are held to the same rule below.
    if (std::string why = WhyNameCannotBeKept(card.name); !why.empty()) throw std::invalid_argument(why);
    text.append(TextLineEnd).append("[").append(card.name).append("]").append(TextLineEnd);
    for (const TBankEntry& bank : card.banks) {
      if (std::string why = WhyPathCannotBeKept(bank.path); !why.empty()) throw std::invalid_argument(why);
      text.append(std::to_string(bank.number)).append("=").append(bank.path).append(TextLineEnd);
    }
  }
  return text;
}
