// The real dialogs of the user's cards, answered by a timer the way a user
// would: the text dialog, the question before a card goes, and the names
// the open dialog hands back.

#include <functional>

#include "Check.h"
#include "Fakes.h"
#include "win32/UserCardDialogs.h"

namespace {

// Runs answer on the dialog captioned caption once its modal loop runs.
std::function<void(HWND)> answer;
const char* answerCaption = nullptr;
std::string seenLabel, seenText;

void CALLBACK AnswerDialog(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND dialog = FindWindowA(MAKEINTATOM(32770), answerCaption);
  if (!dialog || !IsWindowVisible(dialog)) return;  // not up yet
  KillTimer(nullptr, timer);
  answer(dialog);
}

void AnswerWith(const char* caption, std::function<void(HWND)> how) {
  answerCaption = caption;
  answer = std::move(how);
  SetTimer(nullptr, 0, 10, AnswerDialog);
}

// Types text into the dialog and presses button.
std::function<void(HWND)> Type(std::string text, int button) {
  return [text = std::move(text), button](HWND dialog) {
    seenLabel = TextOf(GetDlgItem(dialog, idTextLabel));
    seenText = TextOf(GetDlgItem(dialog, idTextEdit));
    SetWindowTextA(GetDlgItem(dialog, idTextEdit), text.c_str());
    SendMessageA(GetDlgItem(dialog, button), BM_CLICK, 0, 0);
  };
}

}  // namespace

TEST_CASE(TheTextDialogAnswersWhatWasTypedOrNothing) {
  Win32UserCardDialogs dialogs;
  AnswerWith("Rename card", Type("Drums [1]", IDOK));
  CHECK(dialogs.AskText("Rename card", "Name of the card:", "Mine") == std::optional<std::string>("Drums [1]"));
  CHECK_EQ(seenLabel, "Name of the card:");
  CHECK_EQ(seenText, "Mine");

  AnswerWith("Bank number", Type("12", IDCANCEL));
  CHECK(!dialogs.AskText("Bank number", "MIDI bank number of C:\\a.sf2:", "0").has_value());
  CHECK_EQ(seenLabel, "MIDI bank number of C:\\a.sf2:");

  // An empty text is an answer: the commands say why it is refused.
  AnswerWith("New card", Type("", IDOK));
  CHECK(dialogs.AskText("New card", "Name of the new card:", "My SoundFonts") == std::optional<std::string>(""));
}

TEST_CASE(TheQuestionBeforeACardGoesIsYesOrNo) {
  Win32UserCardDialogs dialogs;
  for (const int button : {IDYES, IDNO}) {
    AnswerWith(ConfirmCaption, [button](HWND box) {
      seenText = TextOf(GetDlgItem(box, 0xFFFF));
      SendMessageA(GetDlgItem(box, button), BM_CLICK, 0, 0);
    });
    CHECK_EQ(dialogs.Confirm("Remove the card \"Mine\"?"), button == IDYES);
    CHECK_EQ(seenText, "Remove the card \"Mine\"?");
  }
}

TEST_CASE(TheOpenDialogsNamesBecomeFullPaths) {
  const struct {
    std::string buffer;  // as the dialog leaves it, without the final NUL
    std::vector<std::string> files;
  } cases[] = {
      {std::string("C:\\sf2\\a.sf2\0", 13), {"C:\\sf2\\a.sf2"}},
      {std::string("C:\\sf2\0a.sf2\0Kit.SBK\0", 21), {"C:\\sf2\\a.sf2", "C:\\sf2\\Kit.SBK"}},
      {std::string("C:\\\0a.sf2\0b.sf3\0", 16), {"C:\\a.sf2", "C:\\b.sf3"}},
      {std::string("\0", 1), {}},
  };
  for (const auto& c : cases) {
    const std::string buffer = c.buffer + '\0';
    const std::vector<std::string> files = ChosenFiles(buffer.c_str());
    CHECK(files == c.files);
  }
}
