/*
 * Each call builds its text with a TINSfile of its own, discarded on return.
 */
#include "ins/INSfile.h"
#include "window/MainCommands.h"

std::string BuildDocument(const TAweControl& cards, Prompt& prompt, int mode) {
  TINSfile document(cards, prompt);
  return document.Build(mode);
}
