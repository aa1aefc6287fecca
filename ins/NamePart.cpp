#include "ins/NamePart.h"

#include <stdexcept>

#include "ins/FoldedHash.h"
#include "ins/UniqueNames.h"

namespace {

// Sections meet under their folded name and the hash of their lines, so that
// many sections of one name with other lines are not compared one by one.
std::uint64_t ContentHash(std::string_view given, std::string_view body) { return FoldedHash(body, FoldedHash(given)); }

// Calls visit(nameAt, bodyAt, bodyEnd) for each section of text, the text
// form of lines without breaks of their own: every line ends in CR LF, so a
// line that starts with CR is empty. The passes open every section with an
// empty line and its heading, and no line below a heading is empty.
template <class Visit>
void ForEachSection(std::string_view text, Visit visit) {
  const auto lineEnd = [&](std::size_t at) { return text.find('\n', at) - 1; };
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t heading = at + 2;
    if (text[at] != '\r' || heading >= text.size() || text[heading] != '[' || text[lineEnd(heading) - 1] != ']' ||
        lineEnd(heading) - heading < 2)
      throw std::logic_error("A name section must open with an empty line and its heading");
    const std::size_t bodyAt = lineEnd(heading) + 2;
    std::size_t end = bodyAt;
    while (end < text.size() && text[end] != '\r') end = lineEnd(end) + 2;
    visit(heading + 1, bodyAt, end);
    at = end;
  }
}

}  // namespace

std::string_view NamePart::Given(const Written& w) const {
  return w.renamed == NotRenamed ? Heading(w) : std::string_view(renamed_[w.renamed].given);
}

std::string_view NamePart::Name(const Written& w) const {
  return w.renamed == NotRenamed ? Heading(w) : std::string_view(renamed_[w.renamed].name);
}

void NamePart::Take(LineList&& bank, const PlacedSection& placed) {
  if (!bank.Plain()) throw std::logic_error("A name section line holds a line break");
  bank_ = bank.Text();
  fresh_.clear();
  bool keepAsGiven = true;
  ForEachSection(bank_, [&](std::size_t nameAt, std::size_t bodyAt, std::size_t bodyEnd) {
    const std::string_view given = bank_.substr(nameAt, bodyAt - 3 - nameAt);
    const std::string_view body = bank_.substr(bodyAt, bodyEnd - bodyAt);
    const std::uint64_t hash = ContentHash(given, body);
    if (const int same = FindSame(hash, given, body); same >= 0) {
      placed(given, Name(written_[same]));
      keepAsGiven = false;
      return;
    }
    Written w{hash, 0, nameAt, bodyAt, bodyEnd, Claim(given), true};
    w.nameHash = FoldedHash(Name(w));
    keepAsGiven = keepAsGiven && w.renamed == NotRenamed;
    fresh_.push_back(static_cast<int>(written_.size()));
    Add(w);
    placed(given, Name(w));
  });
  Write(std::move(bank), keepAsGiven);
  bank_ = {};
}

int NamePart::FindSame(std::uint64_t hash, std::string_view given, std::string_view body) const {
  return byContent_.Find(hash, [&](int index) {
    const Written& w = written_[index];
    return w.hash == hash && SameTextIgnoringCase(Body(w), body) && SameTextIgnoringCase(Given(w), given);
  });
}

bool NamePart::Taken(std::string_view name) const {
  return byName_.Find(FoldedHash(name), [&](int index) { return SameTextIgnoringCase(Name(written_[index]), name); }) >= 0;
}

// given itself when no section stands under it, else given with the first
// free suffix of " #2", " #3", and so on.
std::uint32_t NamePart::Claim(std::string_view given) {
  if (!Taken(given)) return NotRenamed;
  unsigned& suffix = nextSuffix_.try_emplace(FoldedName(given), 2).first->second;
  for (;; ++suffix) {
    std::string candidate = std::string(given) + " #" + std::to_string(suffix);
    if (!Taken(candidate)) {
      ++suffix;
      renamed_.push_back({std::string(given), std::move(candidate)});
      return static_cast<std::uint32_t>(renamed_.size() - 1);
    }
  }
}

void NamePart::Add(const Written& w) {
  const int index = static_cast<int>(written_.size());
  written_.push_back(w);
  byContent_.Add(w.hash, index);
  byName_.Add(w.nameHash, index);
}

// A bank whose every section is new under its own name moves in whole, as
// it always did; otherwise only its new sections are copied, under the names
// they stand under.
void NamePart::Write(LineList&& bank, bool keepAsGiven) {
  if (keepAsGiven) {
    const std::size_t start = part_.Text().size();
    part_.AppendLines(std::move(bank));
    for (const int index : fresh_) {
      Written& w = written_[index];
      w.nameAt += start;
      w.bodyAt += start;
      w.bodyEnd += start;
      w.pending = false;
    }
    return;
  }
  for (const int index : fresh_) {
    Written& w = written_[index];
    const std::string_view name = Name(w), body = Body(w);
    part_.Add("");
    part_.Add("[", name, "]");
    w.bodyAt = part_.Text().size();
    w.nameAt = w.bodyAt - 3 - name.size();
    ForEachLine(body, [&](std::string_view line) { part_.Add(line); });
    w.bodyEnd = part_.Text().size();
    w.pending = false;
  }
  bank.Clear();
}
