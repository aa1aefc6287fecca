#pragma once
// One bank file read as a user's build reads it: on a card of its own, into
// the whole instrument definition text, and the lines of each part taken
// back out of that text as a reader finds them.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ins/DocumentBuilder.h"
#include "tests/support/Lines.h"

struct BankDocument {
  BankResult result = BankResult::Done;
  // The lines of the patch-name and of the note-name sections, and the
  // Patch and Key lines of the card's melodic and of its drum definition.
  std::vector<std::string> patch, note, melodic, drum;
  std::string text;  // empty when nothing was defined or the build ended
};

namespace bank_document {

// Passes every message on, and remembers how the question about the bank
// file, if one was asked, was answered.
class Answers : public Prompt {
 public:
  explicit Answers(Prompt& prompt) : prompt_(prompt) {}
  Reply AskYesAbort(const std::string& message) override {
    asked = true;
    reply = prompt_.AskYesAbort(message);
    return reply;
  }
  void ShowError(const std::string& message) override { prompt_.ShowError(message); }
  bool Progress(int bank, int count, const std::string& path) override { return prompt_.Progress(bank, count, path); }
  bool asked = false;
  Reply reply = Reply::Yes;

 private:
  Prompt& prompt_;
};

// The lines between a part's heading and the rule that ends it, without the
// blank line before the rule.
inline std::vector<std::string> Part(const std::vector<std::string>& lines, const std::string& heading) {
  std::vector<std::string> part;
  auto at = std::find(lines.begin(), lines.end(), heading);
  if (at == lines.end()) return part;
  for (++at; at != lines.end() && !at->starts_with(";---"); ++at) part.push_back(*at);
  if (!part.empty() && part.back().empty()) part.pop_back();
  return part;
}

// The Patch and Key lines of the definition of this heading.
inline std::vector<std::string> Definition(const std::vector<std::string>& lines, const std::string& heading) {
  std::vector<std::string> definition;
  auto at = std::find(lines.begin(), lines.end(), heading);
  if (at == lines.end()) return definition;
  for (++at; at != lines.end() && !at->starts_with("["); ++at)
    if (at->starts_with("Patch[") || at->starts_with("Key[")) definition.push_back(*at);
  return definition;
}

}  // namespace bank_document

inline BankDocument ReadBankDocument(NoteNameMode mode, std::int32_t bankNumber, const std::string& path,
                                     Prompt& prompt, const FileOpener& files = DiskFiles()) {
  const std::vector<TCardEntry> cards = {{"C", {{bankNumber, path}}}};
  bank_document::Answers answers(prompt);
  BankDocument read;
  read.text = DocumentBuilder(cards, answers, files).Build(mode);
  read.result = !answers.asked ? BankResult::Done : answers.reply == Reply::Abort ? BankResult::Aborted : BankResult::Skipped;
  const std::vector<std::string> lines = Lines(read.text);
  read.patch = bank_document::Part(lines, ".Patch Names");
  read.note = bank_document::Part(lines, ".Note Names");
  read.melodic = bank_document::Definition(lines, "[C / x]");
  read.drum = bank_document::Definition(lines, "[C / 10]");
  return read;
}
