#pragma once
// The inventories of Debian's SoundFonts that the format tests build: two
// cards of the card software (two files at one bank of the second), and a
// synthesizer's SoundFonts overlapping, one above bank 127.

#include <filesystem>
#include <string>
#include <vector>

#include "ins/CardBanks.h"

inline const std::string Sf2 = "/usr/share/sounds/sf2/";

inline bool HaveDebiansSoundFonts() {
  return std::filesystem::exists(Sf2 + "FluidR3_GM.sf2") && std::filesystem::exists(Sf2 + "TimGM6mb.sf2");
}

inline const std::vector<TCardEntry> TwoCards{
    {"AWE64 [Gold]", {{0, Sf2 + "FluidR3_GM.sf2"}, {1, Sf2 + "TimGM6mb.sf2"}, {128, Sf2 + "Red_Zeppelin_4_LV2.sf2"}}},
    {"Second & <card>",
     {{0, Sf2 + "TimGM6mb.sf2"}, {5, Sf2 + "Black_Pearl_4_LV2.sf2"}, {0, Sf2 + "Red_Zeppelin_4_LV2.sf2"}}}};

inline const TCardEntry SynthCard{"Qsynth: Qsynth1",
                                  {{0, Sf2 + "TimGM6mb.sf2"}, {1, Sf2 + "Black_Pearl_4_LV2.sf2"},
                                   {130, Sf2 + "Red_Zeppelin_4_LV2.sf2"}, {9, Sf2 + "TimGM6mb.sf2"}}};
