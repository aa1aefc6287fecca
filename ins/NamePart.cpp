#include "ins/NamePart.h"

#include <stdexcept>

namespace {

struct Section {
  int heading, end;  // the heading's index; the lines below it run to end
};

bool IsHeading(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// The passes open every section with an empty line and its heading, and no
// line below a heading is empty: each starts with a number.
std::vector<Section> SplitSections(const LineList& lines) {
  std::vector<Section> sections;
  for (int i = 0; i < lines.Count();) {
    if (!lines[i].empty() || i + 1 >= lines.Count() || !IsHeading(lines[i + 1]))
      throw std::logic_error("A name section must open with an empty line and its heading");
    int end = i + 2;
    while (end < lines.Count() && !lines[end].empty()) ++end;
    sections.push_back({i + 1, end});
    i = end;
  }
  return sections;
}

std::uint64_t FoldedHash(const LineList& lines, int first, int end) {
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a
  for (int i = first; i < end; ++i) {
    for (const char c : lines[i]) {
      const char folded = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      hash = (hash ^ static_cast<unsigned char>(folded)) * 1099511628211u;
    }
    hash = (hash ^ '\n') * 1099511628211u;
  }
  return hash;
}

// Sections meet under their folded name and the hash of their lines, so that
// many sections of one name with other lines are not compared one by one.
std::string ContentKey(const std::string& given, std::uint64_t hash) {
  std::string key = FoldedName(given);
  key.append(reinterpret_cast<const char*>(&hash), sizeof hash);
  return key;
}

bool SameLines(const LineList& a, int aFirst, const LineList& b, int bFirst, int count) {
  for (int i = 0; i < count; ++i)
    if (!SameTextIgnoringCase(a[aFirst + i], b[bFirst + i])) return false;
  return true;
}

}  // namespace

std::vector<PlacedSection> NamePart::Take(LineList&& bank) {
  std::vector<PlacedSection> placed;
  std::vector<int> fresh;  // the sections this bank adds, as indices in written_
  bool keepAsGiven = true;
  for (const Section section : SplitSections(bank)) {
    const std::string_view heading = bank[section.heading];
    std::string given(heading.substr(1, heading.size() - 2));
    const int first = section.heading + 1, count = section.end - first;
    std::string key = ContentKey(given, FoldedHash(bank, first, section.end));
    if (const Written* same = Find(key, bank, first, count)) {
      placed.push_back({std::move(given), same->name});
      keepAsGiven = false;
      continue;
    }
    std::string name = names_.Claim(given);
    keepAsGiven = keepAsGiven && name == given;
    byContent_[std::move(key)].push_back(static_cast<int>(written_.size()));
    fresh.push_back(static_cast<int>(written_.size()));
    written_.push_back({name, first, count, true});
    placed.push_back({std::move(given), std::move(name)});
  }
  Write(std::move(bank), fresh, keepAsGiven);
  return placed;
}

const NamePart::Written* NamePart::Find(const std::string& key, const LineList& bank, int first,
                                        int count) const {
  const auto candidates = byContent_.find(key);
  if (candidates == byContent_.end()) return nullptr;
  for (const int index : candidates->second) {
    const Written& w = written_[index];
    if (w.count == count && SameLines(w.pending ? bank : part_, w.first, bank, first, count))
      return &w;
  }
  return nullptr;
}

// A bank whose every section is new under its own name moves in whole, as
// it always did; otherwise only its new sections are copied, under the names
// they stand under.
void NamePart::Write(LineList&& bank, const std::vector<int>& fresh, bool keepAsGiven) {
  if (keepAsGiven) {
    const int start = part_.Count(), count = bank.Count();
    part_.AppendLines(std::move(bank));
    if (part_.Count() != start + count) throw std::logic_error("A name section line holds a line break");
    for (const int index : fresh) written_[index].first += start;
  } else {
    for (const int index : fresh) {
      Written& w = written_[index];
      part_.Add("");
      part_.Add("[" + w.name + "]");
      const int first = part_.Count();
      for (int i = 0; i < w.count; ++i) part_.Add(bank[w.first + i]);
      w.first = first;
    }
    bank.Clear();
  }
  for (const int index : fresh) written_[index].pending = false;
}
