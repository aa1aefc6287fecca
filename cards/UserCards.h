#pragma once
// The user's own cards: bank files on a card of the user's naming, for
// SoundFonts played without an AWE card. They are kept in one plain text file
// that a person can read and write (docs/user-cards.md):
//   ; a comment
//   [My SoundFonts]
//   0=/home/me/sf2/FluidR3_GM.sf2

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "ins/CardBanks.h"

// A cards file that cannot be read, or a line of it that makes no sense. The
// message names the file, and the line when one is at fault.
class UserCardsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The cards a file's text describes, in the file's order. fileName only
// names the file in the message of a malformed line.
std::vector<TCardEntry> ParseUserCards(std::string_view text, const std::string& fileName);

// The file's text for these cards, with the system's own line ends. A name
// or path that the file cannot hold throws std::invalid_argument.
std::string UserCardsText(const std::vector<TCardEntry>& cards);

// Why the file cannot hold this card name or bank path; empty when it can.
std::string WhyNameCannotBeKept(std::string_view name);
std::string WhyPathCannotBeKept(std::string_view path);

// A bank number as the file and the command line write it: an optional minus
// sign and decimal digits, from -2147483648 to 2147483647.
std::optional<std::int32_t> ParseBankNumber(std::string_view text);
// Why text is no bank number, the text shown with its invisible characters
// escaped (a form feed as \f, other control and non-ASCII bytes as \xHH).
std::string BadBankNumberMessage(std::string_view text);
// Text with every byte that a message would not show visibly escaped, and
// backslashes doubled so that an escape cannot be mistaken for typed text.
std::string VisibleText(std::string_view text);

// The largest cards file that is read: far beyond any list of cards a person
// keeps. No larger one is ever written.
inline constexpr std::uintmax_t MaxUserCardsFileSize = 16 * 1024 * 1024;
inline constexpr const char* UserCardsTooLargeReason = "it is larger than 16 MB, too large for a cards file";

// The file the user's cards are kept in: the one BANKSCRIBER_CARDS names, else
// cards.ini in the program's folder of the user's settings; empty when there
// is no such folder.
std::string UserCardsPath();

// The cards kept in a file. A file that does not exist (yet) holds none; one
// that cannot be read, or a malformed one, throws UserCardsError.
std::vector<TCardEntry> ReadUserCardsFile(const std::string& path);

// Writes the file whole and puts it in place, making its folder first; a text
// larger than a cards file may be is not written. Empty on success,
// otherwise the reason.
std::string WriteUserCardsFile(const std::string& path, const std::vector<TCardEntry>& cards);
