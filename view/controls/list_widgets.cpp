// SPDX-FileCopyrightText: 2026 The Varneth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists: the drop-down lists and the drive list as QComboBox, the file and folder lists as
// QListView over a model of the control's entries. Only user-originated signals reach the model
// (activated, an entry clicked or moved to, an entry opened); model changes are pushed with the
// signals blocked.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "toolkit/q_string.h"
#include "toolkit/shown_name.h"
#include "view/controls/control_widgets.h"
#include "view/controls/empty_list.h"
#include "view/controls/entry_model.h"
#include "view/controls/entry_sizes.h"
#include "view/controls/list_keys.h"
#include "view/controls/popup_hooks.h"
#include "view/controls/translated.h"

namespace varneth::view {

namespace {

using toolkit::Q;

constexpr int kPopupEntries = 20;

std::size_t Index(int row) { return static_cast<std::size_t>(row); }

// The entries a drop-down list shows, in the window's language, kept so that a list the model
// fills one item at a time is extended rather than rebuilt at every step.
template <class Widget>
void ShowItems(Widget& widget, std::vector<std::string>& shown,
               const std::vector<std::string>& items) {
  const bool extends =
      shown.size() <= items.size() && std::equal(shown.begin(), shown.end(), items.begin());
  if (!extends) {
    widget.clear();
    shown.clear();
  }
  QStringList added;
  added.reserve(static_cast<qsizetype>(items.size() - shown.size()));
  for (std::size_t i = shown.size(); i < items.size(); ++i) {
    added.append(Translated(items[i]));
  }
  widget.addItems(added);
  shown = items;
}

// A drop-down list that never takes typing: every state it can be in is a list position, and
// any later pick leaves it (see the README).
template <class Model>
class DropDown final : public QComboBox {
 public:
  DropDown(Model& list, QWidget* parent) : QComboBox(parent), list_(list) {
    Place(*this, list);
    setEditable(false);
    // No focus from the wheel; a long list opens as a scrolling list, not a screen-high menu.
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(kPopupEntries);
    connect(this, &QComboBox::activated, this, [this](int position) { Choose(position); });
    list.SetObserver([this] { Push(); });
    Push();
    WhenPopupWanted(*this, [this](QAbstractItemView& popup) {
      popup_ = &popup;
      MarkEntry();
    });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const std::optional<int> entry = EntryForLetter(*this, *event);
    if (!entry) {
      QComboBox::keyPressEvent(event);
    } else if (*entry != currentIndex()) {
      Choose(*entry);
    }
  }
  void wheelEvent(QWheelEvent* event) override {
    if (WheelTurnsList(*this, *event)) QComboBox::wheelEvent(event);
  }
  void showPopup() override {
    WantedPopup(*this);
    QComboBox::showPopup();
  }

 private:
  void Choose(int position) {
    list_.SetListIndex(position);
    Push();  // the model may have refused the position
  }

  void Push() {
    {
      const QSignalBlocker blocker(this);
      ShowItems(*this, shown_, list_.Items());
      setCurrentIndex(list_.ListIndex());
    }
    MarkEntry();
    // The entry is part of the list's name: a screen reader speaks a changed name. The box
    // has moved on its own before a key's pick arrives, so the last entry told is compared.
    if (currentText() != told_) {
      told_ = currentText();
      QAccessibleEvent changed(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&changed);
    }
  }

  // The popup, once made, marks the entry the list holds while it is closed (opening marks it
  // anew). Quietly: a popup's current entry that moves tells a screen reader that the focus
  // went there.
  void MarkEntry() {
    if (popup_ == nullptr || popup_->selectionModel() == nullptr || popup_->isVisible()) return;
    const QSignalBlocker quiet(popup_->selectionModel());
    const QModelIndex entry = model()->index(currentIndex(), modelColumn(), rootModelIndex());
    popup_->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect);
  }

  Model& list_;
  std::vector<std::string> shown_;
  QAbstractItemView* popup_ = nullptr;
  QString told_;
};

// A list of entries the user clicks, as the classic file and folder lists deliver them: every
// click on an entry counts, also on the selected one, once (the second click of a double
// click opens instead); moving the selection with the keyboard counts too; focusing the
// list alone does not. Its rows are sized from a pass over the names (view/controls/entry_sizes.h),
// as Qt's item delegate sizes them, and only those on screen are laid out.
class EntryList : public QListView {
 public:
  EntryList(EntryModel::ShownRow shown, EntryModel::RowBytes bytes, QWidget* parent)
      : QListView(parent),
        model_(new EntryModel(std::move(shown), std::move(bytes), this)),
        delegate_(new EntryDelegate(this)) {
    setModel(model_);
    setItemDelegate(delegate_);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
      if (!doubleClicking_) Chosen(index.row());
    });
    // The selected entry, not the current one: an assistive tool selects without moving. A
    // selection the model's state pushed in (under the signal blocker) is nobody's choice.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
      if (signalsBlocked()) return;
      const QModelIndexList selected = selectionModel()->selectedIndexes();
      if (!pressing_ && !selected.isEmpty()) Chosen(selected.front().row());
    });
    connect(this, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { Opened(index.row()); });
  }

 protected:
  virtual void Chosen(int row) = 0;
  virtual void Opened(int) {}
  virtual void Released() {}

  int Rows() const { return model_->Rows(); }
  int CurrentRow() const { return currentIndex().isValid() ? currentIndex().row() : -1; }
  void SetCurrentRow(int row) {
    selectionModel()->setCurrentIndex(model_->index(row), QItemSelectionModel::ClearAndSelect);
  }
  // The rows are now `rows`; those in front stay as they are when `extends`.
  void ShowRows(int rows, bool extends) {
    const int first = extends ? model_->Rows() : 0;
    if (extends) {
      model_->Extend(rows);
    } else {
      model_->Reset(rows);
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    delegate_->Measure(option, *model_, first);
    setUniformItemSizes(delegate_->Uniform());
  }

  void mousePressEvent(QMouseEvent* event) override {
    pressing_ = true;
    QListView::mousePressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    doubleClicking_ = true;
    QListView::mouseDoubleClickEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QListView::mouseReleaseEvent(event);
    pressing_ = false;
    doubleClicking_ = false;
    Released();
  }
  // An empty list shows that it has the focus (File1 on a first run is a Tab stop).
  void paintEvent(QPaintEvent* event) override {
    QListView::paintEvent(event);
    DrawEmptyListFocus(*this, kEmptyListText);
  }
  void focusInEvent(QFocusEvent* event) override {
    QListView::focusInEvent(event);
    if (Rows() == 0) viewport()->update();
  }
  void focusOutEvent(QFocusEvent* event) override {
    QListView::focusOutEvent(event);
    if (Rows() == 0) viewport()->update();
  }

 private:
  EntryModel* model_;
  EntryDelegate* delegate_;
  bool pressing_ = false;
  bool doubleClicking_ = false;
};

class FileListWidget final : public EntryList {
 public:
  FileListWidget(toolkit::FileList& list, QWidget* parent)
      : EntryList([&list](int row) { return Q(toolkit::ShownName(list.Items()[Index(row)])); },
                  [&list](int row) { return list.Items()[Index(row)]; }, parent),
        list_(list) {
    Place(*this, list);
    list.SetObserver([this] { Push(); });
    Push();
  }

 private:
  void Chosen(int row) override {
    if (row >= 0 && static_cast<std::size_t>(row) < list_.Items().size()) {
      list_.UserPick(list_.Items()[static_cast<std::size_t>(row)]);
    }
    Push();
  }
  // A press dragged to another entry picks nothing: show the model's selection again.
  void Released() override { Push(); }
  // The arrow keys pick the entry they move to, also the one the focus alone made current
  // (a one-line list never moves from it).
  void keyPressEvent(QKeyEvent* event) override {
    EntryList::keyPressEvent(event);
    if (CurrentRow() >= 0 && CurrentRow() != list_.ListIndex() && IsMove(*event)) {
      Chosen(CurrentRow());
    }
  }
  static bool IsMove(const QKeyEvent& event) {
    switch (event.key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Left:
      case Qt::Key_Right:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown: return true;
      default: return false;
    }
  }

  void Push() {
    const QSignalBlocker blocker(this);
    const std::uint64_t revision = list_.ItemsRevision();
    if (revision != shownRevision_) {
      // Extended where the names shown are still the first ones, as the list was before.
      const bool extends = revision == shownRevision_ + 1 && list_.KeptItems() >= Index(Rows());
      ShowRows(static_cast<int>(list_.Items().size()), extends);
      shownRevision_ = revision;
    }
    SetCurrentRow(list_.ListIndex());
    if (list_.ListIndex() < 0) clearSelection();
  }

  toolkit::FileList& list_;
  std::uint64_t shownRevision_ = 0;
};

// The folder list shows the way down to the current folder, then the subfolders, each
// indented by its depth (no folder icons: loading the icon theme costs more start-up time
// than all other lists together). A click on an entry raises Click without moving, and the
// highlight stays where the user put it; opening an entry (double click, Enter) moves there.
class DirListWidget final : public EntryList {
 public:
  DirListWidget(toolkit::DirList& list, QWidget* parent)
      : EntryList([this](int row) { return Shown(row); }, nullptr, parent), list_(list) {
    Place(*this, list);
    list.SetObserver([this] { Push(); });
    Push();
  }

 private:
  void Chosen(int) override { list_.UserClickEntry(); }
  void Opened(int row) override {
    if (row >= 0 && static_cast<std::size_t>(row) < list_.Entries().size()) {
      // A copy: the move rebuilds the entries.
      const std::string path = list_.Entries()[static_cast<std::size_t>(row)];
      list_.SetPath(path);
    }
  }

  // The way down to the current folder, one level deeper each, then its subfolders one
  // deeper still.
  QString Shown(int row) const {
    const std::string& entry = list_.Entries()[Index(row)];
    const QString path = Q(toolkit::ShownName(entry));
    const QString name = path == QDir::rootPath() ? path : QDir(path).dirName();
    return QString(std::min(row, current_ + 1) * 2, QLatin1Char(' ')) + name;
  }

  void Push() {
    const QSignalBlocker blocker(this);
    const std::vector<std::string>& entries = list_.Entries();
    const auto current = std::find(entries.begin(), entries.end(), list_.Path());
    current_ = current == entries.end() ? static_cast<int>(entries.size()) - 1
                                        : static_cast<int>(current - entries.begin());
    ShowRows(static_cast<int>(entries.size()), false);
    SetCurrentRow(current == entries.end() ? -1 : current_);
  }

  toolkit::DirList& list_;
  int current_ = -1;  // the row of the current folder
};

}  // namespace

QWidget* MakeComboBox(toolkit::ComboBox& list, QWidget* parent) {
  return new DropDown<toolkit::ComboBox>(list, parent);
}

QWidget* MakeDriveList(toolkit::DriveList& list, QWidget* parent) {
  return new DropDown<toolkit::DriveList>(list, parent);
}

QWidget* MakeFileList(toolkit::FileList& list, QWidget* parent) {
  return new FileListWidget(list, parent);
}

QWidget* MakeDirList(toolkit::DirList& list, QWidget* parent) {
  return new DirListWidget(list, parent);
}

}  // namespace varneth::view
