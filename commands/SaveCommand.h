#pragma once
// The part of Save .INS after the preview: the dialog's first folder, the
// dialog, and a write that keeps the old file when it fails.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cards/AweControl.h"
#include "commands/MainServices.h"
#include "commands/MessageLayer.h"
#include "commands/SaveRules.h"

class SaveDialogLayer {
 public:
  virtual ~SaveDialogLayer() = default;
  // The chosen file's full name, or nothing when the user cancelled.
  virtual std::optional<std::string> Execute(const TSaveDialogState& state) = 0;
};

// Looks the first folder up while it is empty, runs the dialog, remembers the
// chosen name and writes text there. No file the text is built from (a bank
// file of cards, the user's cards file, the registry file) is ever written
// over, and a failed write shows the warning with the system's reason.
void SaveThroughDialog(std::string_view text, const TAweControl& cards, TSaveDialogState& state,
                       const MainServices& services, SaveDialogLayer& dialog, MessageLayer& messages);

// The files a window's text is built from, each with what it is.
InputFiles WindowInputFiles(const TAweControl& cards, const MainServices& services);
