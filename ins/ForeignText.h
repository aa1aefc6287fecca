#pragma once
// Names written for other programs, which read UTF-8. Bank files come from
// Windows systems: a byte that does not start a valid UTF-8 sequence is read
// as Windows-1252. Control characters never reach the output: they would
// break a line or make an XML file unreadable.

#include <string>
#include <string_view>

// name as UTF-8 without control characters.
std::string Utf8Name(std::string_view name);

// Utf8Name, with the characters that XML gives a meaning escaped, so that the
// name may stand in an attribute or in text.
std::string XmlName(std::string_view name);

// A name as the files for other programs hold it (Utf8Name), without a copy
// when it is printable ASCII already: names made unique for those files are
// compared in this form, since two names of other bytes may become one.
class WrittenName {
 public:
  explicit WrittenName(std::string_view name);
  std::string_view View() const { return view_; }

 private:
  std::string converted_;
  std::string_view view_;
};
