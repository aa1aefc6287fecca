#include "ins/INSfile.h"
#include "commands/MainCommands.h"

std::string BuildDocument(const TAweControl& cards, Prompt& prompt, int mode) {
  TINSfile document(cards.Cards(), prompt);
  document.PlayAs(cards.Plays());
  return document.Build(mode);
}
