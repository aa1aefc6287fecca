#pragma once
// A small JSON reader for the synthesizers' settings: enough to walk a list,
// strict about the syntax (RFC 8259), and bounded in depth so that no
// nesting exhausts the stack. Messages name the file and the line.

#include <optional>
#include <string>
#include <string_view>

class Json {
 public:
  // A UTF-8 byte order mark before the text is passed over.
  Json(std::string_view text, const std::string& fileName);

  // Throws SynthSettingsError naming the file and the line of the place read.
  [[noreturn]] void Fail(const std::string& why) const;

  char Peek();
  bool AtEnd();
  std::string String();
  // A number, true or false, as a whole number (a fraction cut toward zero,
  // a number past the range at its end); nothing for any other value, which
  // is passed over.
  std::optional<long long> Scalar(int depth);
  // Passes over any value.
  void Skip(int depth);

  // Calls each(key) at each member's value, which each reads or skips.
  template <class Each>
  void Members(int depth, Each each) {
    Deep(depth);
    Expect('{');
    if (Take('}')) return;
    do {
      const std::string key = (Blanks(), String());
      Expect(':');
      each(key);
    } while (Take(','));
    Expect('}');
  }

  template <class Each>
  void Elements(int depth, Each each) {
    Deep(depth);
    Expect('[');
    if (Take(']')) return;
    do each(); while (Take(','));
    Expect(']');
  }

 private:
  void Deep(int depth) const;
  void Blanks();
  bool Take(char c);
  void Expect(char c);
  bool Word(std::string_view word);
  std::string_view Number();
  void Unicode(std::string& out);

  std::string_view text_;
  const std::string& fileName_;
  std::size_t at_ = 0;
};

// Reads one whole JSON text of any kind and throws SynthSettingsError for
// anything that is no JSON; used to prove the reader against a suite.
void CheckJson(std::string_view text, const std::string& fileName);
