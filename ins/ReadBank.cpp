// Reading one bank file into its sections and definition lines.

#include "base/MessageText.h"
#include "ins/BankBody.h"
#include "ins/BankRecords.h"
#include "ins/INSfile.h"
#include "ins/NameText.h"
#include "ins/NoteNames.h"
#include "ins/PatchNames.h"
#include "ins/PresetIndex.h"

namespace {

enum class BankFailure { None, CannotOpen, Corrupted };

// The file is open only until its preset data is read, and the block lives
// only as long as this call, so neither outlasts a failure.
BankFailure ReadLines(const FileOpener& files, TNoteNameMode mode, const BankLanding& landing,
                      const std::string& fileName, BankNames& names) {
  // Only CorruptedBank turns into a result here; other exceptions pass on through both ReadBank
  // overloads, and the caller's names keep their old content.
  try {
    BankBody body;
    {
      std::unique_ptr<ReadOnlyFile> file = files.Open(fileName);
      if (!file) return BankFailure::CannotOpen;
      body = ReadBankBody(*file);
    }
    const BankRecords records = LocateRecords(body.Data());
    const PresetIndex index(records);
    const std::vector<VisitedBank> banks = VisitedBanks(index.Banks(), landing);
    const std::string baseName = BaseName(fileName);
    // Patch lines go in before key lines, because a key line belongs to the last patch line of its
    // bank before it.
    AddPatchNames(records, index, banks, baseName, names);
    if (body.version >= 2) AddNoteNames(records, index, mode, banks, baseName, names);
    return BankFailure::None;
  } catch (const CorruptedBank&) {
    return BankFailure::Corrupted;
  }
}

}  // namespace

TBankResult TINSfile::ReadBank(TNoteNameMode mode, std::int32_t bankNumber, const std::string& fileName,
                               BankNames& names) const {
  return ReadBank(mode, CardLanding(bankNumber), fileName, names);
}

TBankResult TINSfile::ReadBank(TNoteNameMode mode, const BankLanding& landing, const std::string& fileName,
                               BankNames& names) const {
  BankFailure failure;
  {
    // Names gather in a local object, so a file found corrupted halfway leaves the caller's names
    // untouched. The block ends before the question is asked, so the partial lists do not stay in
    // memory while the user decides.
    BankNames read;
    failure = ReadLines(files_, mode, landing, fileName, read);
    if (failure == BankFailure::None) {
      names = std::move(read);
      return brDone;
    }
  }
  std::string why;
  // Asked only when the file did not open; an empty reason adds no line to the message.
  if (failure == BankFailure::CannotOpen) why = files_.WhyNotOpened(fileName);
  const std::string question = failure == BankFailure::CannotOpen
                                   ? "Can't open " + MessageText(fileName) + (why.empty() ? "" : "\n" + why) +
                                         "\nDo you want to SKIP processing this file?"
                                   : "Corrupted file " + MessageText(fileName) + "\nDo you want to SKIP processing it?";
  // Any reply other than Abort counts as a skip, and either way names is unchanged.
  return prompt_.AskYesAbort(question) == Reply::Abort ? brAbort : brSkipped;
}
