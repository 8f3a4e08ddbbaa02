// Lists: the drop-down lists and the drive list as QComboBox, the file and folder lists as
// QListWidget. Only user-originated signals reach the model (activated, a selection the user
// changed, an entry opened); model changes are pushed with the signals blocked.

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/qt/control_widgets.h"

namespace varneth::view {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The entries a list widget shows, kept so that a list the model fills one item at a time is
// extended rather than rebuilt at every step.
template <class Widget>
void ShowItems(Widget& widget, std::vector<std::string>& shown,
               const std::vector<std::string>& items) {
  const bool extends = shown.size() <= items.size() &&
                       std::equal(shown.begin(), shown.end(), items.begin());
  if (!extends) {
    widget.clear();
    shown.clear();
  }
  for (std::size_t i = shown.size(); i < items.size(); ++i) widget.addItem(Q(items[i]));
  shown = items;
}

// A drop-down list that never takes typing: every state it can be in is a list position, and
// any later pick leaves it (see the README).
template <class Model>
class DropDown final : public QComboBox {
 public:
  DropDown(Model& list, QWidget* parent) : QComboBox(parent), list_(list) {
    setEditable(false);
    connect(this, &QComboBox::activated, this, [this](int position) {
      list_.SetListIndex(position);
      Push();  // the model may have refused the position
    });
    list.SetObserver([this] { Push(); });
    Push();
  }

 private:
  void Push() {
    const QSignalBlocker blocker(this);
    ShowItems(*this, shown_, list_.Items());
    setCurrentIndex(list_.ListIndex());
  }

  Model& list_;
  std::vector<std::string> shown_;
};

class FileListWidget final : public QListWidget {
 public:
  FileListWidget(toolkit::FileList& list, QWidget* parent) : QListWidget(parent), list_(list) {
    // A user's click or arrow key moves the selection; focusing the list alone does not.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
      const int row = currentRow();
      if (row >= 0 && static_cast<std::size_t>(row) < list_.Items().size()) {
        list_.UserPick(list_.Items()[static_cast<std::size_t>(row)]);
      }
      Push();
    });
    list.SetObserver([this] { Push(); });
    Push();
  }

 private:
  void Push() {
    const QSignalBlocker blocker(this);
    ShowItems(*this, shown_, list_.Items());
    setCurrentRow(list_.ListIndex());
    if (list_.ListIndex() < 0) clearSelection();
  }

  toolkit::FileList& list_;
  std::vector<std::string> shown_;
};

// The folder list shows the way down to the current folder as open folders, then the
// subfolders, each indented by its depth. A click on an entry raises Click without moving;
// opening an entry (double click, Enter) moves there.
class DirListWidget final : public QListWidget {
 public:
  DirListWidget(toolkit::DirList& list, QWidget* parent) : QListWidget(parent), list_(list) {
    connect(this, &QListWidget::itemSelectionChanged, this, [this] { list_.UserClickEntry(); });
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
      const int row = this->row(item);
      if (row >= 0 && static_cast<std::size_t>(row) < list_.Entries().size()) {
        // A copy: the move rebuilds the entries.
        const std::string path = list_.Entries()[static_cast<std::size_t>(row)];
        list_.SetPath(path);
      }
    });
    list.SetObserver([this] { Push(); });
    Push();
  }

 private:
  void Push() {
    const QSignalBlocker blocker(this);
    clear();
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    int depth = 0;
    int current = -1;
    for (const std::string& entry : list_.Entries()) {
      const QString path = Q(entry);
      const QString name = path == QDir::rootPath() ? path : QDir(path).dirName();
      const bool below = current >= 0;
      addItem(new QListWidgetItem(below ? closed : open,
                                  QString(depth * 2, QLatin1Char(' ')) + name));
      if (below) continue;
      ++depth;
      if (entry == list_.Path()) current = count() - 1;
    }
    setCurrentRow(current);
  }

  toolkit::DirList& list_;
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
