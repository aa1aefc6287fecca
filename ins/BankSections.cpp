#include "ins/BankSections.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Follows the bank's definition lines of one kind ("Patch[" or "Key["), one
// for each section placed, and points those whose section stands under a name
// of its own at that name. The passes add one definition line of the kind
// with each section heading and visit the drum bank last, so the bank's
// definition lines of the kind, melodic then drum, follow its sections in
// order.
class DefinitionPointer {
 public:
  DefinitionPointer(std::string_view kind, BankLines& bank) : kind_(kind), lists_{&bank.melodicDefs, &bank.drumDefs} {}

  void operator()(std::string_view given, std::string_view name) {
    const std::string_view line = NextLine();
    const std::size_t value = line.find('=') + 1;
    if (line.empty()) throw std::logic_error("A name section has no definition line");
    if (value == 0 || line.substr(value) != given)
      throw std::logic_error("A definition line does not follow its name section");
    if (name != given) renamed_[list_].emplace_back(index_ - 1, std::string(line.substr(0, value)).append(name));
  }

  // Throws when a definition line of the kind is left over; rewrites the
  // lists whose lines point elsewhere now.
  void Finish() {
    if (!NextLine().empty()) throw std::logic_error("A definition line does not follow its name section");
    for (int l = 0; l < 2; ++l) Rewrite(*lists_[l], renamed_[l]);
  }

 private:
  // The next line of the kind, or an empty view after the last one.
  std::string_view NextLine() {
    for (; list_ < 2; ++list_, at_ = 0, index_ = 0) {
      const std::string_view text = lists_[list_]->Text();
      while (at_ < text.size()) {
        const std::size_t end = text.find('\n', at_);
        const std::string_view line = text.substr(at_, end - 1 - at_);
        at_ = end + 1;
        ++index_;
        if (line.starts_with(kind_)) return line;
      }
    }
    return {};
  }

  static void Rewrite(LineList& defs, std::vector<std::pair<int, std::string>>& renamed) {
    if (renamed.empty()) return;
    LineList lines;
    for (int i = 0, r = 0; i < defs.Count(); ++i) {
      const bool isRenamed = r < static_cast<int>(renamed.size()) && renamed[r].first == i;
      lines.Add(isRenamed ? std::move(renamed[r++].second) : defs[i]);
    }
    defs.Clear();
    defs.AppendLines(std::move(lines));
  }

  std::string_view kind_;
  LineList* lists_[2];
  int list_ = 0, index_ = 0;  // the list walked, and the index of the line after the one returned
  std::size_t at_ = 0;
  std::vector<std::pair<int, std::string>> renamed_[2];
};

void Place(LineList&& sections, std::string_view kind, NamePart& part, BankLines& bank) {
  DefinitionPointer pointer(kind, bank);
  part.Take(std::move(sections), std::ref(pointer));
  pointer.Finish();
}

}  // namespace

void PlaceBankSections(BankLines& bank, NamePart& patchNames, NamePart& noteNames) {
  if (!bank.melodicDefs.Plain() || !bank.drumDefs.Plain()) throw std::logic_error("A definition line holds a line break");
  Place(std::move(bank.patchNames), "Patch[", patchNames, bank);
  Place(std::move(bank.noteNames), "Key[", noteNames, bank);
}
