#include "qt/SaveFileDialog.h"

QStringList SaveFileDialog::NameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList filters;
  // "Text|*.txt|All (*.*)|*.*" gives "Text (*.txt)" and "All (*)"; a last part without a partner
  // is dropped.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    // "*.*" means every file on Windows; here a name need not have a dot.
    const QString pattern = parts[i + 1] == "*.*" ? "*" : parts[i + 1];
    QString text = parts[i];
    text.replace("(" + parts[i + 1] + ")", "(" + pattern + ")");
    filters << (text.contains("(" + pattern + ")") ? text : text + " (" + pattern + ")");
  }
  return filters;
}

std::unique_ptr<QFileDialog> SaveFileDialog::Make(const TSaveDialogState& state) {
  auto dialog = std::make_unique<QFileDialog>();
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  const QStringList filters = NameFilters(SaveFilter);
  dialog->setNameFilters(filters);
  dialog->selectNameFilter(filters.value(SaveFilterIndex(state.type) - 1));
  dialog->setDefaultSuffix(SaveTypeExtension(state.type));
  // A name typed without an extension gets the one of the type chosen, under
  // "All Files" that of .ins.
  QFileDialog* const shown = dialog.get();
  QObject::connect(shown, &QFileDialog::filterSelected, shown, [shown, filters](const QString& filter) {
    const int index = static_cast<int>(filters.indexOf(filter)) + 1;
    shown->setDefaultSuffix(SaveTypeExtension(SaveTypeOfFilter(index, {})));
  });
  if (!state.initialFolder.empty()) dialog->setDirectory(QString::fromStdString(state.initialFolder));
  // A remembered full name opens its own folder, as the dialog did last time.
  dialog->selectFile(QString::fromStdString(state.fileName));
  return dialog;
}

std::optional<SaveChoice> SaveFileDialog::Execute(const TSaveDialogState& state) {
  const std::unique_ptr<QFileDialog> dialog = Make(state);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return Chosen(*dialog);
}

// The dialog must have a selected file, as Execute checks, because first may not be called on an
// empty list.
SaveChoice SaveFileDialog::Chosen(const QFileDialog& dialog) {
  const std::string path = dialog.selectedFiles().first().toStdString();
  const int index = static_cast<int>(NameFilters(SaveFilter).indexOf(dialog.selectedNameFilter())) + 1;
  return SaveChoice(path, SaveTypeOfFilter(index, path));
}
