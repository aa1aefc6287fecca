#pragma once
// The save dialog. The window asks a SaveDialogLayer for the file name; the
// program gives it a real file dialog, the tests a script of answers.

#include <QFileDialog>
#include <memory>
#include <optional>
#include <string>

#include "commands/SaveRules.h"

class SaveDialogLayer {
 public:
  virtual ~SaveDialogLayer() = default;
  // The chosen file's full name, or nothing when the user cancelled.
  virtual std::optional<std::string> Execute(const TSaveDialogState& state) = 0;
};

class SaveFileDialog final : public SaveDialogLayer {
 public:
  std::optional<std::string> Execute(const TSaveDialogState& state) override;

  // The dialog as it opens for state.
  static std::unique_ptr<QFileDialog> Make(const TSaveDialogState& state);
  // The filter's display text and pattern pairs as the dialog's name filters.
  static QStringList NameFilters(const std::string& filter);
};
