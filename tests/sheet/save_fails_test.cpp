// A Save that cannot finish shows one message naming the file, leaves the previous file as
// it was and no temporary file beside it, and keeps the caption of the last good Save.
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include <QFile>

#include "charfile/messages.h"
#include "form_fixture.h"

namespace varneth::charfile::testing {
namespace {

// Writes past `bytes` fail while this lives, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit limit{bytes, old_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = nullptr;
};

using Click = std::function<void()>;

class SaveFails : public FormTest {
 protected:
  void ReadOnlyFolder(const Click& click) {
    const auto permissions = QFile::permissions(folder.path());
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
      const PermissionChecksOn checks;
      click();
    }
    QFile::setPermissions(folder.path(), permissions);
  }
};

TEST_F(SaveFails, KeepsTheOldFileAndLeavesNothingBehind) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
  struct Case {
    std::string name;
    std::string stem;  // typed into Text6
    std::function<void(const Click&)> around;
    std::string message;
  };
  const auto plain = [](const Click& click) { click(); };
  const std::vector<Case> cases = {
      {"a folder in the name", "sub/build1", plain, RefusedNameMessage("sub/build1")},
      {"a backslash in the name", "..\\build1", plain, RefusedNameMessage("..\\build1")},
      {"a name too long for the file system", std::string(300, 'a'), plain,
       SaveFailedMessage(std::string(300, 'a') + ".ary")},
      {"a read-only folder", "build1", [this](const Click& click) { ReadOnlyFolder(click); },
       SaveFailedMessage("build1.ary")},
      {"the disk full in the middle of writing", "build1",
       [](const Click& click) {
         FileSizeLimit limit(100);
         click();
       },
       SaveFailedMessage("build1.ary")},
      {"a stat beyond the range of numbers", "build1",
       [this](const Click& click) {
         form->Text1[1]->SetText("1e999");
         click();
       },
       UnwritableValueMessage("build1.ary")},
  };
  for (const Case& c : cases) {
    form = NewForm();
    Save(*form, "build1");
    ASSERT_TRUE(messages.empty()) << c.name;
    const std::string old = ReadFile("build1.ary");
    const std::vector<std::string> entries = FolderEntries();
    form->Text1[2]->SetText("30");  // what the failed Save would have written anew
    c.around([&] { Save(*form, c.stem); });
    EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.name;
    messages.clear();
    EXPECT_EQ(ReadFile("build1.ary"), old) << c.name;
    EXPECT_EQ(FolderEntries(), entries) << c.name;
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("sub"))).isEmpty()) << c.name;
    EXPECT_EQ(form->window.Caption(), "Varneth ver.3 save : build1.ary") << c.name;
  }
}

}  // namespace
}  // namespace varneth::charfile::testing
