#include "ins/SectionTable.h"

#include "ins/LineList.h"
#include "ins/UniqueNames.h"

namespace {

constexpr std::uint64_t Prime = 0x100000001b3u, Basis = 0xcbf29ce484222325u;

std::uint64_t FoldedHash(std::string_view text, std::uint64_t hash) {
  for (const char c : text) hash = (hash ^ static_cast<std::uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c)) * Prime;
  return hash;
}

}  // namespace

std::string_view SectionTable::Given(std::uint32_t index) const {
  if (index != Probe)
    if (const auto renamed = given_.find(index); renamed != given_.end()) return renamed->second;
  return At(index).Name();
}

std::size_t SectionTable::Hash::operator()(std::uint32_t index) const {
  const NameSectionView section = table->At(index);
  std::uint64_t hash = FoldedHash(table->Given(index), Basis);
  for (const NameEntry& entry : section.Entries())
    hash = FoldedHash(section.Text(entry), (hash ^ (entry.first << 16 | entry.last)) * Prime);
  return static_cast<std::size_t>(hash);
}

bool SectionTable::Same::operator()(std::uint32_t a, std::uint32_t b) const {
  const NameSectionView x = table->At(a), y = table->At(b);
  if (x.Entries().size() != y.Entries().size() || !SameTextIgnoringCase(table->Given(a), table->Given(b)))
    return false;
  for (std::size_t i = 0; i < x.Entries().size(); ++i) {
    const NameEntry &e = x.Entries()[i], &f = y.Entries()[i];
    if (e.first != f.first || e.last != f.last || !SameTextIgnoringCase(x.Text(e), y.Text(f))) return false;
  }
  return true;
}

std::size_t SectionTable::NameHash::operator()(std::uint32_t index) const {
  return static_cast<std::size_t>(FoldedHash(table->NameAt(index), Basis));
}

bool SectionTable::SameName::operator()(std::uint32_t a, std::uint32_t b) const {
  return SameTextIgnoringCase(table->NameAt(a), table->NameAt(b));
}

bool SectionTable::Taken(std::string_view name) {
  probeName_ = name;
  const bool taken = byName_.contains(Probe);
  probeName_ = {};
  return taken;
}

std::string SectionTable::Claim(std::string_view given) {
  if (!Taken(given)) return std::string(given);
  unsigned& suffix = nextSuffix_.try_emplace(FoldedName(given), 2).first->second;
  for (;; ++suffix) {
    std::string candidate = std::string(given) + " #" + std::to_string(suffix);
    if (!Taken(candidate)) {
      ++suffix;
      return candidate;
    }
  }
}

std::uint32_t SectionTable::Place(const NameSectionView& section) {
  probe_ = &section;
  const auto same = byContent_.find(Probe);
  probe_ = nullptr;
  if (same != byContent_.end()) return *same;

  const auto index = static_cast<std::uint32_t>(sections_.Size());
  if (!Taken(section.Name())) {
    sections_.Copy(section, section.Name());
  } else {
    given_.emplace(index, section.Name());
    sections_.Copy(section, Claim(section.Name()));
  }
  byContent_.insert(index);
  byName_.insert(index);
  return index;
}

// The first bank's list becomes the table's own when every section of it
// stands under its own name, as is usual: its sections are then not copied.
bool SectionTable::TakeWhole(SectionList& bank) {
  if (sections_.Size() != 0) return false;
  sections_ = std::move(bank);
  for (std::uint32_t index = 0; index < sections_.Size(); ++index) {
    if (byContent_.contains(index) || Taken(sections_[index].Name())) {
      bank = std::move(sections_);
      sections_ = SectionList();
      byContent_.clear();
      byName_.clear();
      return false;
    }
    byContent_.insert(index);
    byName_.insert(index);
  }
  return true;
}

std::vector<std::uint32_t> SectionTable::PlaceAll(SectionList&& bank) {
  std::vector<std::uint32_t> at(bank.Size());
  if (TakeWhole(bank)) {
    for (std::uint32_t index = 0; index < at.size(); ++index) at[index] = index;
    return at;
  }
  for (std::size_t index = 0; index < at.size(); ++index) at[index] = Place(bank[index]);
  return at;
}
