#include "ins/INSfile.h"
#include "commands/MainCommands.h"

std::string BuildDocument(const TAweControl& cards, Prompt& prompt, int mode) {
  TINSfile document(cards.Cards(), prompt);
  return document.Build(mode);
}
