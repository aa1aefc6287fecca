/*
 * Joins the AWE cards and the synthesizers' cards into one inventory, and separately words a
 * report of the places searched. The report takes nothing from an earlier detection: it opens the
 * card library again and asks again for the synthesizers' places. Its wording holds only when
 * detection found no cards.
 */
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

std::unique_ptr<CardInventory> DetectMachineCards(Machine& machine, Prompt& prompt) {
  std::unique_ptr<CardInventory> cards = DetectCards(machine, prompt);
  SynthSearch synths = DetectSynthCards(machine, prompt);
  std::vector<Card> found;
  for (SynthCard& synth : synths.cards) found.push_back(std::move(synth).Record());
  // DetectCards gives an inventory even without card software, so there is no null to test.
  // Building the second inventory first applies the bank limit before anything is joined.
  cards->Add(CardInventory(std::move(found), std::move(synths.read)));
  return cards;
}

LookedFor WhatWasLookedFor(Machine& machine, const std::string& userCardsFile) {
  LookedFor looked;
  // Only whether the library opens counts; it is released again at the end of this statement.
  looked.cardSoftware = machine.OpenLibrary(AweManagerLibrary) != nullptr;
  looked.lines.push_back("Nothing that plays SoundFonts was found. Looked for:");
  looked.lines.push_back(looked.cardSoftware
                             ? "  AWE32 or AWE64 cards: the card software knows none"
                             : "  AWE32 or AWE64 cards: no card software, " + machine.LibraryPlaces(AweManagerLibrary));
  const SynthPlaces places = MachineSynthPlaces(machine);
  // Qsynth keeps its settings in a file, or in the registry on Windows.
  looked.lines.push_back("  Qsynth: " + (places.qsynth.empty() ? std::string(QsynthRegistryName) : Listed(places.qsynth)));
  // An empty list leaves its line out, unlike Qsynth's, which then names the registry.
  if (!places.fluidSynth.empty()) looked.lines.push_back("  FluidSynth: " + Listed(places.fluidSynth));
  if (!places.omniMidi.empty()) looked.lines.push_back("  OmniMIDI: " + Listed(places.omniMidi));
  if (!userCardsFile.empty()) looked.lines.push_back("  Your own cards: " + userCardsFile);
  return looked;
}
