#pragma once
// The INI files Qt's QSettings writes, read by Qt's documented rules: each
// "[Group]" and each key percent-encoded ("%20", "%U00E9"), a backslash in a
// key standing for Qt's "/" between groups, values optionally quoted with C
// escapes ("\x" with hexadecimal digits for a character Qt 5 wrote as a
// code), a ";" outside quotes starting a comment and a "," outside quotes
// making a list. Text is UTF-8.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// A line that is neither a comment, a group nor a key: the message names the
// file and the line.
class QtIniError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class QtIniValues {
 public:
  // Keys as Qt names them: "Group/Key", or "Key" in the "[General]" group.
  std::optional<std::string> Text(const std::string& key) const;
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }

 private:
  std::map<std::string, std::string> values_;
};

// fileName only names the file in messages.
QtIniValues ParseQtIni(std::string_view text, const std::string& fileName);

// One value's text as Qt reads it into a string: a list of two or more
// entries, or a non-text variant, reads as the empty text.
std::string QtIniValueText(std::string_view raw);

// A string as QSettings stored it, read back as text: "@@" stands for a
// leading "@", "@String(...)" and "@ByteArray(...)" for their contents, and
// any other "@" form for a variant that is no text, which reads as empty.
std::string QtStoredText(const std::string& value);

// A group or key name as written in the file, decoded.
std::string QtIniKeyName(std::string_view raw);
