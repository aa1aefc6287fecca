/*
 * Asks for bank files, a line of text or a yes or no in modal Qt dialogs over the parent window,
 * and hands the answers back as plain strings.
 */
#include "qt/UserCardDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>

#include "qt/DisplayText.h"

std::string SystemFileName(const QString& path) {
  // Made absolute so that the name still holds if the working folder changes, then encoded as the
  // file system's bytes, which need not be UTF-8.
  return QFile::encodeName(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())).toStdString();
}

std::vector<std::string> QtUserCardDialogs::ChooseBankFiles() {
  // Debian's SoundFont packages install here.
  if (folder_.isEmpty()) folder_ = QDir("/usr/share/sounds/sf2").exists() ? "/usr/share/sounds/sf2" : QDir::homePath();
  const QStringList chosen = QFileDialog::getOpenFileNames(
      parent_, "Add bank files", folder_, "SoundFont banks (*.sf2 *.sbk *.sf3 *.SF2 *.SBK *.SF3);;All files (*)");
  std::vector<std::string> files;
  for (const QString& file : chosen) files.push_back(SystemFileName(file));
  // Cancelling gives an empty list and keeps the remembered folder.
  if (!chosen.isEmpty()) folder_ = QFileInfo(chosen.front()).absolutePath();
  return files;
}

std::optional<std::string> QtUserCardDialogs::AskText(const std::string& title, const std::string& label,
                                                      const std::string& text) {
  bool ok = false;
  const QString typed = QInputDialog::getText(parent_, QString::fromStdString(title), PlainShown(DisplayText(label)),
                                              QLineEdit::Normal, DisplayLine(text), &ok);
  // No value means cancelled; an accepted empty text is returned as an empty string.
  if (!ok) return std::nullopt;
  return typed.toStdString();
}

bool QtUserCardDialogs::Confirm(const std::string& question) {
  // No is the default button, so pressing Enter at once declines.
  return QMessageBox::question(parent_, "Confirm", PlainShown(DisplayText(question)), QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}
