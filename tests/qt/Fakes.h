#pragma once
// The About box and the cards the tests show, so that they drive the real
// widgets without a human and without timers.

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "qt/MainForm.h"
#include "tests/support/ScriptedWindowServices.h"

// An About box that counts how often it was shown modally.
class CountingDialog final : public QDialog {
 public:
  int exec() override {
    ++shown;
    return QDialog::Rejected;
  }
  int shown = 0;
};

inline const std::vector<TCardEntry> DemoCards = {
    {"SB AWE64 Gold [660]", {{0, "/sf2/synthgm.sf2"}, {1, "/sf2/pads.sf2"}}},
    {"SB AWE32 MIDI Synth [620]", {{1000, "/sf2/big drums.sf2"}}},
};
