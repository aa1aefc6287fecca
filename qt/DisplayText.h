#pragma once
// Texts from the core are bytes: paths in the system's UTF-8, names from bank
// files often in an 8-bit Windows code page. A line that is no valid UTF-8 is
// read as Latin-1, so that an accented name shows as its letter and not as a
// replacement mark, and its neighbours keep theirs. The saved file always gets
// the bytes themselves.

#include <QString>
#include <QStringDecoder>
#include <QTextDocument>
#include <string_view>

inline QString DisplayLine(std::string_view bytes) {
  const QByteArrayView view(bytes.data(), static_cast<qsizetype>(bytes.size()));
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8(view);
  return utf8.hasError() ? QString::fromLatin1(view) : text;
}

inline QString DisplayText(std::string_view bytes) {
  QString text;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::size_t take = end == std::string_view::npos ? bytes.size() : end + 1;
    text += DisplayLine(bytes.substr(0, take));
    bytes.remove_prefix(take);
  }
  return text;
}

// A text for a widget that reads what looks like markup as rich text (a tool
// tip, a label or message box in Qt's automatic format), so that a path
// holding "<h1>" shows as it is and not as a heading.
inline QString PlainShown(const QString& text) {
  return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}
