#include "ins/SectionTable.h"

#include "ins/LineList.h"

namespace {

constexpr std::uint64_t Prime = 0x100000001b3u;

std::uint64_t FoldedHash(std::string_view text, std::uint64_t hash) {
  for (const char c : text) hash = (hash ^ static_cast<std::uint8_t>(c >= 'a' && c <= 'z' ? c - 32 : c)) * Prime;
  return hash;
}

}  // namespace

const std::string& SectionTable::Given(std::uint32_t index) const {
  if (index != Probe)
    if (const auto renamed = given_.find(index); renamed != given_.end()) return renamed->second;
  return At(index).Name();
}

std::size_t SectionTable::Hash::operator()(std::uint32_t index) const {
  const NameSection& section = table->At(index);
  std::uint64_t hash = FoldedHash(table->Given(index), 0xcbf29ce484222325u);
  for (const NameEntry& entry : section.Entries())
    hash = FoldedHash(section.Text(entry), (hash ^ (entry.first << 16 | entry.last)) * Prime);
  return static_cast<std::size_t>(hash);
}

bool SectionTable::Same::operator()(std::uint32_t a, std::uint32_t b) const {
  const NameSection &x = table->At(a), &y = table->At(b);
  if (x.Entries().size() != y.Entries().size() || !SameTextIgnoringCase(table->Given(a), table->Given(b)))
    return false;
  for (std::size_t i = 0; i < x.Entries().size(); ++i) {
    const NameEntry &e = x.Entries()[i], &f = y.Entries()[i];
    if (e.first != f.first || e.last != f.last || !SameTextIgnoringCase(x.Text(e), y.Text(f))) return false;
  }
  return true;
}

std::uint32_t SectionTable::Place(NameSection&& section) {
  probe_ = &section;
  const auto same = byContent_.find(Probe);
  probe_ = nullptr;
  if (same != byContent_.end()) return *same;

  const auto index = static_cast<std::uint32_t>(sections_.size());
  std::string name = names_.Claim(section.Name());
  if (name != section.Name()) {
    given_.emplace(index, section.Name());
    section.Rename(std::move(name));
  }
  sections_.push_back(std::move(section));
  byContent_.insert(index);
  return index;
}
