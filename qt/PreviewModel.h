#pragma once
// The preview list's lines, shown straight from the commands' one preview
// text: a line is decoded only when the view draws it.

#include <QAbstractListModel>

#include "ins/LineList.h"

class PreviewModel final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // Shows lines, or nothing; lines must stay unchanged until the next Show.
  void Show(const LineList* lines);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  const LineList* lines_ = nullptr;
};
