/*
 * Serves a borrowed text to the list view row by row.
 */
#include "qt/PreviewModel.h"

#include "qt/DisplayText.h"

void PreviewModel::Show(const LineList* lines) {
  // The reset makes the view drop its old indexes, which may lie beyond the new text's end.
  beginResetModel();
  lines_ = lines;
  endResetModel();
}

int PreviewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() || !lines_ ? 0 : lines_->Count();
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !lines_ || !index.isValid() || index.row() >= lines_->Count()) return {};
  return DisplayLine((*lines_)[index.row()]);
}
