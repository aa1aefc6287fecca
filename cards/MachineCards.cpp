#include "cards/MachineCards.h"

#include "cards/Detection.h"
#include "cards/SynthDetection.h"
#include "cards/SynthCards.h"
#include "platform/AweManager.h"

namespace {

std::string Listed(const std::vector<std::string>& paths) {
  std::string text;
  for (const std::string& path : paths) text += (text.empty() ? "" : ", ") + path;
  return text;
}

}  // namespace

std::unique_ptr<TAweControl> DetectMachineCards(Machine& machine, Prompt& prompt) {
  std::vector<TCardEntry> cards = DetectCards(machine, prompt)->Cards();
  std::vector<std::optional<SynthPlay>> plays(cards.size());
  std::vector<CardOrigin> origins(cards.size());
  SynthSearch synths = DetectSynthCards(machine, prompt);
  for (SynthCard& synth : synths.cards) {
    plays.push_back(synth.Play());
    origins.push_back(std::move(synth.origin));
    cards.push_back(std::move(synth.card));
  }
  return std::make_unique<TAweControl>(std::move(cards), std::move(plays), std::move(origins), std::move(synths.read));
}

LookedFor WhatWasLookedFor(Machine& machine, const std::string& userCardsFile) {
  LookedFor looked;
  looked.cardSoftware = machine.OpenLibrary(AweManagerLibrary) != nullptr;
  looked.lines.push_back("Nothing that plays SoundFonts was found. Looked for:");
  looked.lines.push_back(looked.cardSoftware
                             ? "  AWE32 or AWE64 cards: the card software knows none"
                             : "  AWE32 or AWE64 cards: no card software, " + machine.LibraryPlaces(AweManagerLibrary));
  const SynthPlaces places = MachineSynthPlaces(machine);
  // Qsynth keeps its settings in a file, or in the registry on Windows.
  looked.lines.push_back("  Qsynth: " + (places.qsynth.empty() ? std::string(QsynthRegistryName) : Listed(places.qsynth)));
  if (!places.fluidSynth.empty()) looked.lines.push_back("  FluidSynth: " + Listed(places.fluidSynth));
  if (!places.omniMidi.empty()) looked.lines.push_back("  OmniMIDI: " + Listed(places.omniMidi));
  if (!userCardsFile.empty()) looked.lines.push_back("  Your own cards: " + userCardsFile);
  return looked;
}
