#include "ins/DocumentBuilder.h"
#include "ins/InsText.h"
#include "commands/MainCommands.h"

BuiltText BuildDocument(const CardInventory& cards, Prompt& prompt, NoteNameMode mode) {
  DocumentBuilder builder(cards.Cards(), prompt);
  std::optional<InstrumentDocument> document = builder.BuildDocument(mode);
  if (!document) return {};
  // The text is written from a copy: the document stays for Save's other formats.
  auto kept = std::make_shared<const InstrumentDocument>(*document);
  return BuiltText(InsText(std::move(*document)), std::move(kept));
}
