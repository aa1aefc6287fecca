#pragma once
// The save dialog as a Qt file dialog; the tests give the window a script of
// answers instead.

#include <QFileDialog>
#include <memory>
#include <optional>
#include <string>

#include "commands/SaveCommand.h"

class SaveFileDialog final : public SaveDialogLayer {
 public:
  std::optional<SaveChoice> Execute(const TSaveDialogState& state) override;

  // The dialog as it opens for state.
  static std::unique_ptr<QFileDialog> Make(const TSaveDialogState& state);
  // The filter's display text and pattern pairs as the dialog's name filters.
  static QStringList NameFilters(const std::string& filter);
  // The name and type an accepted dialog gives.
  static SaveChoice Chosen(const QFileDialog& dialog);
};
