#include "tests/support/DocumentRules.h"

#include <map>
#include <regex>
#include <set>

#include "ins/LineList.h"

namespace {

// Folds ASCII letters only; other bytes, such as accented Windows-1252 letters, stay as they are.
std::string Folded(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The part each kind of definition line names its section in.
const std::map<std::string, std::string> NamedPart = {{"Patch", ".Patch Names"},
                                                      {"Key", ".Note Names"},
                                                      {"Control", ".Controller Names"},
                                                      {"RPN", ".RPN Names"},
                                                      {"NRPN", ".NRPN Names"}};

struct Reference {
  std::string part, name, line;
};

class Checker {
 public:
  void Line(const std::string& line) {
    static const std::regex heading(R"(\[(.+)\])"), entry(R"(\d+=.*)"),
        definition(R"((Patch\[\d+\]|Key\[\d+,\d+\]|Control|RPN|NRPN)=(.*))"), bankSelect(R"(BankSelMethod=\d+)");
    std::smatch match;
    if (line.empty() || line.starts_with(";")) return;
    if (line.starts_with(".")) {
      if (!parts_.insert(line).second) Fault("the part stands twice", line);
      if (line != ".Instrument Definitions" && !NamedPartNames().contains(line)) Fault("an unknown part", line);
      part_ = line;
      inSection_ = false;
    } else if (part_.empty()) {
      Fault("a line before the first part", line);
    } else if (std::regex_match(line, match, heading)) {
      // Qtractor takes a heading only without "]" inside; TSE3 reads a line
      // with "=" as an entry of the section before, even a heading.
      const std::string name = match[1];
      if (name.find(']') != std::string::npos || (part_ != ".Instrument Definitions" && name.find('=') != std::string::npos))
        Fault("a heading that readers misread", line);
      if (!names_[part_].insert(Folded(match[1])).second) Fault("a section name that stands twice", line);
      lines_.clear();
      exact_[part_].insert(match[1]);
      inSection_ = true;
    } else if (!inSection_) {
      Fault("a line outside any section", line);
    } else if (part_ != ".Instrument Definitions") {
      if (!std::regex_match(line, entry)) Fault("a line that is no numbered name", line);
    } else if (std::regex_match(line, match, definition)) {
      const std::string kind = match[1].str().substr(0, match[1].str().find('['));
      references_.push_back({NamedPart.at(kind), match[2], line});
      // Of two lines for one bank (or bank and program), TSE3 keeps the
      // first and Qtractor the last.
      if (!lines_.insert(match[1]).second) Fault("a bank that one definition names twice", line);
    } else if (!std::regex_match(line, bankSelect)) {
      Fault("a line that is no instrument definition line", line);
    }
  }

  // Call it once, after the last line: a second call would add the reference faults again.
  std::vector<std::string> Faults() {
    for (const Reference& ref : references_)
      if (!exact_[ref.part].contains(ref.name)) Fault("a line naming no section of " + ref.part, ref.line);
    return faults_;
  }

 private:
  static std::set<std::string> NamedPartNames() {
    std::set<std::string> names;
    for (const auto& [kind, part] : NamedPart) names.insert(part);
    return names;
  }
  void Fault(const std::string& what, const std::string& line) { faults_.push_back(what + ": \"" + line + "\""); }

  std::string part_;
  bool inSection_ = false;
  std::set<std::string> parts_;
  std::set<std::string> lines_;  // "Patch[b]" and "Key[b,p]" of the definition
  std::map<std::string, std::set<std::string>> names_, exact_;
  std::vector<Reference> references_;
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> DocumentFaults(std::string_view text) {
  // The program that reads the text splits it at CR LF, CR or LF, and a NUL
  // would end it early.
  if (text.find('\0') != std::string_view::npos) return {"a NUL character in the text"};
  Checker checker;
  ForEachLine(text, [&](std::string_view line) { checker.Line(std::string(line)); });
  return checker.Faults();
}
