#include "ins/BankSections.h"

#include <stdexcept>
#include <string_view>
#include <utility>

namespace {

// The passes add one definition line of the kind with each section heading
// and visit the drum bank last, so the bank's definition lines of the kind,
// melodic then drum, follow its sections in order.
void PointAt(const std::vector<PlacedSection>& sections, std::string_view kind, BankLines& bank) {
  std::size_t next = 0;
  for (LineList* defs : {&bank.melodicDefs, &bank.drumDefs}) {
    std::vector<std::pair<int, std::string>> renamed;
    for (int i = 0; i < defs->Count(); ++i) {
      const std::string_view line = (*defs)[i];
      if (!line.starts_with(kind)) continue;
      const std::size_t value = line.find('=') + 1;
      if (next == sections.size() || value == 0 || line.compare(value, std::string::npos, sections[next].given) != 0)
        throw std::logic_error("A definition line does not follow its name section");
      if (sections[next].name != sections[next].given) renamed.emplace_back(i, std::string(line.substr(0, value)) + sections[next].name);
      ++next;
    }
    if (renamed.empty()) continue;
    LineList lines;
    for (int i = 0, r = 0; i < defs->Count(); ++i) {
      const bool isRenamed = r < static_cast<int>(renamed.size()) && renamed[r].first == i;
      lines.Add(isRenamed ? std::move(renamed[r++].second) : (*defs)[i]);
    }
    defs->Clear();
    defs->AppendLines(std::move(lines));
  }
  if (next != sections.size()) throw std::logic_error("A name section has no definition line");
}

}  // namespace

void PlaceBankSections(BankLines& bank, NamePart& patchNames, NamePart& noteNames) {
  PointAt(patchNames.Take(std::move(bank.patchNames)), "Patch[", bank);
  PointAt(noteNames.Take(std::move(bank.noteNames)), "Key[", bank);
}
