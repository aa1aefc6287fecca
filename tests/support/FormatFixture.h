#pragma once
// The small bank of the format tests, loaded on one card at banks 0 and 128,
// built into a document in the drum-bank mode: a piano named with XML's
// special characters and a control character, a name in Windows-1252, and a
// drum kit whose snare lies over three keys.

#include <string>
#include <vector>

#include "ins/DocumentBuilder.h"
#include "tests/support/ScriptedPrompt.h"
#include "tests/support/Sf2Writer.h"

inline std::vector<std::uint8_t> TinyBank() {
  Sf2Writer w;
  const int piano = w.AddKeyedInstrument("Piano", {{0, 127, "Piano C4"}});
  const int kit = w.AddKeyedInstrument("Kit", {{36, 36, "Ki\x02" "ck"}, {38, 40, "Snare"}});
  w.AddPreset("Piano\x01 & <Co>", 0, 0, {{Instrument(piano)}});
  w.AddPreset("Caf\xE9 \"O'Bar\"", 0, 1, {{Instrument(piano)}});
  w.AddPreset("Standard", 128, 0, {{Instrument(kit)}});
  return w.Bytes();
}

struct TinyDocument {
  std::string path = WriteTempFile("tiny.sf2", TinyBank());
  std::vector<TCardEntry> cards{{"Tiny", {{0, path}, {128, path}}}};
  ScriptedPrompt prompt;
  InstrumentDocument document = *DocumentBuilder(cards, prompt).BuildDocument(NoteNameMode::DrumBanks);
};
