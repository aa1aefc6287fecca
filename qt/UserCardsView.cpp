/*
 * Connects the banks tree to the commands for the user's own cards, through a context menu, keys
 * and dropped files. MarkInventory writes card and bank numbers into the tree items; PlaceOf reads
 * them back to tell a command which node it acts on. Each command's resulting place goes to the
 * changed_ callback, so the owner can react to the change. The numbers live in the items, so they
 * have to be written again after every redraw of the tree.
 */
#include "qt/UserCardsView.h"

#include <QDropEvent>
#include <QMimeData>
#include <QStyle>
#include <QUrl>

#include "qt/DisplayText.h"

namespace {

// Card items carry only the card number, bank items both numbers, and hint lines neither; PlaceOf
// tells them apart by this.
constexpr int CardRole = Qt::UserRole;
constexpr int BankRole = Qt::UserRole + 1;

// Drag and drop both use this test, so the pointer shows acceptance exactly when a drop would
// yield files. Remote URLs and names that are not bank files are skipped, and a mixed drop keeps
// the rest.
std::vector<std::string> DroppedBankFiles(const QMimeData* data) {
  std::vector<std::string> files;
  if (!data || !data->hasUrls()) return files;
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    std::string path = SystemFileName(url.toLocalFile());
    if (IsBankFileName(path)) files.push_back(std::move(path));
  }
  return files;
}

}  // namespace

TUserCardsView::TUserCardsView(QWidget* window, QTreeWidget* tree, QAction* copyItem, TUserCardCommands& commands,
                               MessageLayer& messages, std::function<void(std::optional<TreePlace>)> changed)
    : QObject(window), window_(window), tree_(tree), commands_(commands), messages_(messages),
      changed_(std::move(changed)), realDialogs_(window), actions_(commands, realDialogs_, messages) {
  // Comes first because EnableActions and the menu handler below use the actions and TreeMenu.
  CreateActions(copyItem);
  // The tree takes drops itself, so that the card under the pointer is known;
  // elsewhere on the window they go to the last user card.
  window_->setAcceptDrops(true);
  tree_->setAcceptDrops(true);
  window_->installEventFilter(this);
  // Qt delivers a scroll area's drag and drop events to its viewport, so the filter sits there and
  // not on the tree itself.
  tree_->viewport()->installEventFilter(this);
  connect(tree_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    EnableActions();
    TreeMenu->popup(tree_->viewport()->mapToGlobal(at));
  });
  // The keys work without the menu ever opening, so the enabled states must follow the current
  // node.
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this] { EnableActions(); });
  EnableActions();
}

void TUserCardsView::CreateActions(QAction* copyItem) {
  TreeMenu = new QMenu(tree_);
  TreeMenu->setObjectName("TreeMenu");
  const struct {
    QAction*& action;
    const char* name;
    const char* text;
    QKeySequence key;
    std::function<void()> run;
  } actions[] = {
      {AddBankFilesItem, "AddBankFilesItem", AddBankFilesText, {}, [this] { AddBankFiles(); }},
      {NewCardItem, "NewCardItem", NewCardText, {}, [this] { NewCard(); }},
      {RenameCardItem, "RenameCardItem", RenameCardText, QKeySequence(Qt::Key_F2), [this] { RenameCard(); }},
      {BankNumberItem, "BankNumberItem", ChangeBankNumberText, QKeySequence(Qt::Key_F2), [this] { ChangeBankNumber(); }},
      {MoveUpItem, "MoveUpItem", MoveUpText, QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { MoveBy(-1); }},
      {MoveDownItem, "MoveDownItem", MoveDownText, QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { MoveBy(1); }},
      {RemoveItem, "RemoveItem", "&Remove", QKeySequence(Qt::Key_Delete), [this] { Remove(); }},
  };
  for (const auto& a : actions) {
    a.action = TreeMenu->addAction(a.text);
    a.action->setObjectName(a.name);
    // Renaming a card and changing a bank number share F2. Qt passes over a disabled action's
    // shortcut, so the key runs whichever one EnableActions left enabled; with both enabled it
    // would be ambiguous.
    a.action->setShortcut(a.key);
    // The keys act on the tree's node, so they belong to the tree.
    a.action->setShortcutContext(Qt::WidgetShortcut);
    tree_->addAction(a.action);
    // The table is gone once this function returns, so run is copied into the handler.
    connect(a.action, &QAction::triggered, this, [this, run = a.run] {
      // An exception must not escape through Qt's event loop, so it is shown here.
      try {
        run();
      } catch (const std::exception& error) {
        messages_.ShowException(error.what());
      }
    });
    // The action was stored in its member just above, so this comparison finds the ends of the
    // first two groups: adding, then changing and moving.
    if (a.action == NewCardItem || a.action == MoveDownItem) TreeMenu->addSeparator();
  }
  TreeMenu->addSeparator();
  TreeMenu->addAction(copyItem);
}

void TUserCardsView::EnableActions() {
  const TreeMenuState state = actions_.MenuState(CurrentPlace());
  RenameCardItem->setEnabled(state.renameCard);
  BankNumberItem->setEnabled(state.bankNumber);
  MoveUpItem->setEnabled(state.move);
  MoveDownItem->setEnabled(state.move);
  RemoveItem->setEnabled(state.remove);
  RemoveItem->setText(state.removeText);
}

// For the third bank of the second card this gives {1, 2}, and for that card itself {1, -1}. No
// item, or one without a card number, gives no place.
std::optional<TreePlace> TUserCardsView::PlaceOf(const QTreeWidgetItem* item) const {
  if (!item || !item->data(0, CardRole).isValid()) return std::nullopt;
  const QVariant bank = item->data(0, BankRole);
  return TreePlace{item->data(0, CardRole).toInt(), bank.isValid() ? bank.toInt() : -1};
}

std::optional<TreePlace> TUserCardsView::CurrentPlace() const { return PlaceOf(tree_->currentItem()); }

void TUserCardsView::MarkInventory() {
  if (tree_->topLevelItemCount() == 0) return AppendHint();
  // Taken once as a picture: on a desktop without an icon theme the themed
  // icon was drawn once and then no more.
  const int size = window_->style()->pixelMetric(QStyle::PM_SmallIconSize);
  const QIcon mark(window_->style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(size));
  const QString hint = PlainShown(DisplayText(actions_.UserCardTip()));
  // Every top-level item present is numbered as a card, so hint lines may only be appended after
  // this has run.
  for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
    QTreeWidgetItem* card = tree_->topLevelItem(i);
    card->setData(0, CardRole, i);
    for (int j = 0; j < card->childCount(); ++j) {
      card->child(j)->setData(0, CardRole, i);
      card->child(j)->setData(0, BankRole, j);
    }
    if (!commands_.IsUserCard(i)) continue;
    card->setIcon(0, mark);
    card->setToolTip(0, hint);
  }
  EnableActions();
}

void TUserCardsView::AppendHint() {
  // An empty row separates the hint from the cards; an empty tree needs none.
  if (tree_->topLevelItemCount() > 0) new QTreeWidgetItem(tree_, {QString()});
  for (const std::string& line : AddBankFilesHint()) new QTreeWidgetItem(tree_, {DisplayLine(line)});
}

void TUserCardsView::Select(TreePlace place) {
  QTreeWidgetItem* item = tree_->topLevelItem(place.card);
  // A bank of -1 selects the card itself. A number past the end finds no item, and the current
  // node then stays as it was.
  if (item && place.bank >= 0) item = item->child(place.bank);
  if (item) tree_->setCurrentItem(item);
}

void TUserCardsView::DropFiles(const std::vector<std::string>& paths, std::optional<TreePlace> at) {
  changed_(actions_.DropFiles(paths, at));
}

// The place is read from the tree before the action runs, and the place the action returns, if
// there is one, is what the callback receives.
void TUserCardsView::AddBankFiles() { changed_(actions_.AddBankFiles(CurrentPlace())); }
void TUserCardsView::NewCard() { changed_(actions_.NewCard()); }
void TUserCardsView::RenameCard() { changed_(actions_.RenameCard(CurrentPlace())); }
void TUserCardsView::ChangeBankNumber() { changed_(actions_.ChangeBankNumber(CurrentPlace())); }
void TUserCardsView::MoveBy(int step) { changed_(actions_.Move(CurrentPlace(), step)); }
void TUserCardsView::Remove() { changed_(actions_.Remove(CurrentPlace())); }

// Drag and drop events are answered here with true, so neither the tree's nor the window's own
// handling sees them.
bool TUserCardsView::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      // A drag-enter event is derived from the drag-move event in Qt, so one cast serves both.
      auto* drag = static_cast<QDragMoveEvent*>(event);
      if (DroppedBankFiles(drag->mimeData()).empty())
        drag->ignore();
      else
        drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      std::vector<std::string> files = DroppedBankFiles(drop->mimeData());
      if (files.empty()) return true;
      drop->acceptProposedAction();
      std::optional<TreePlace> at;
      // The position counts from the viewport's corner, as itemAt expects. Below the last item, or
      // on a hint line, there is no place, just as for a drop elsewhere on the window.
      if (watched == tree_->viewport()) at = PlaceOf(tree_->itemAt(drop->position().toPoint()));
      // After the drop has ended: a message box must not run inside it.
      QMetaObject::invokeMethod(this, [this, files = std::move(files), at] { DropFiles(files, at); },
                                Qt::QueuedConnection);
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}
