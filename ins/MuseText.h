#pragma once
// The document written as MusE's instrument definitions (.idf).
//
// Each card is an instrument named "Bankscriber " and the card's name, made
// unique as written: MusE keeps the first instrument of a name it loads and
// drops the others. Each
// MIDI bank of a definition is a patch group; a patch carries the bank select
// as the card sends it (controller 0 alone, or with the bank method 0 the
// bank split into controllers 0 and 32) and none when the bank cannot be
// sent that way. The drum channel's patches are drum patches, which MusE
// offers on drum tracks only. A melodic preset with note names is offered a
// second time as a drum patch, the only kind whose keys MusE names.
//
// Each drum patch has a drum map that names all 128 keys: MusE fills a key
// left out with its own General MIDI name, so a key the kit does not name
// gets an empty one. The drum channel's maps are channel 10's alone; the
// melodic presets' serve the other channels.

#include <string>

#include "ins/NameSections.h"

std::string MuseText(const InstrumentDocument& document);
