// Files dropped from the desktop's file manager onto the two path fields.
#include "app/PathField.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QList>
#include <QMimeData>
#include <QUrl>
#include <memory>
#include <string>

#include "tests/app/WindowFixture.h"
#include "tests/support/RowName.h"

namespace zrk::testing {
namespace {

/// Drags `data` onto the middle of `field` and drops it there, as the window system does;
/// whether the field took the drop.
bool Drop(QWidget& field, const QMimeData& data) {
    const QPoint middle = field.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                          Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the event can live on the stack and its
    // accepted flag can be read at once.
    QApplication::sendEvent(&field, &enter);
    // A widget that refuses the drag never gets the drop, so the refusal is the result and no drop
    // event is sent.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(middle), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    return drop.isAccepted();
}

/// What a file manager offers for the files at `paths`.
std::unique_ptr<QMimeData> Files(const QStringList& paths) {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths) {
        // fromLocalFile takes the path as plain text and escapes it where the URL needs it: "100%"
        // is carried as "100%25" and must come back as "100%".
        urls.push_back(QUrl::fromLocalFile(path));
    }
    data->setUrls(urls);
    return data;
}

// One row of the table: `field` is the object name of the field dropped on, and `expected` is its
// whole text afterwards.
struct DroppedFile {
    const char* name;
    const char* field;
    QStringList paths;
    QString expected;
};

using ::zrk::testing::PrintTo;

class FileDropTest : public WindowTest, public ::testing::WithParamInterface<DroppedFile> {};

TEST_P(FileDropTest, PutsTheFilesLocalPathInTheFieldInPlaceOfItsText) {
    shownWindow();
    auto& field = control<QLineEdit>(GetParam().field);

    // The temporary that owns the data lives until the end of this statement, so the pointer held
    // by both events stays valid throughout Drop.
    EXPECT_TRUE(Drop(field, *Files(GetParam().paths)));

    // Comparing the whole text shows that the path replaced what the field held and was not
    // inserted into it.
    EXPECT_EQ(field.text(), GetParam().expected);
}

// The rows cover both path fields, characters that a URL would escape, and a drop of two files,
// where only the first path may arrive.
INSTANTIATE_TEST_SUITE_P(
    Drops, FileDropTest,
    ::testing::Values(
        DroppedFile{"a kill log dropped onto txtfile",
                    "txtfile",
                    {QStringLiteral("/home/kestrel/game/TeskLogFile.txt")},
                    QStringLiteral("/home/kestrel/game/TeskLogFile.txt")},
        DroppedFile{"a row template dropped onto txthtml1",
                    "txthtml1",
                    {QStringLiteral("/home/kestrel/HTMLInfo.html")},
                    QStringLiteral("/home/kestrel/HTMLInfo.html")},
        DroppedFile{"a path with blanks, a comma, a percent sign and accents arrives as it is",
                    "txtfile",
                    {QStringLiteral("/home/kestrel/my logs/a,b/100% K\u00E9strel.txt")},
                    QStringLiteral("/home/kestrel/my logs/a,b/100% K\u00E9strel.txt")},
        DroppedFile{"of several files the first is taken",
                    "txtfile",
                    {QStringLiteral("/tmp/first.txt"), QStringLiteral("/tmp/second.txt")},
                    QStringLiteral("/tmp/first.txt")}),
    RowNameOfParam{});

using FileDropOtherTest = WindowTest;

TEST_F(FileDropOtherTest, AnAddressThatIsNoLocalFileIsRefused) {
    shownWindow();
    auto& field = control<QLineEdit>("txtfile");
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("https://stats.example.org/log.txt"))});

    // Drop gives false whether the field refuses the drag or the drop itself, so this check does
    // not depend on which of the two it is.
    EXPECT_FALSE(Drop(field, data));

    EXPECT_EQ(field.text(), QStringLiteral("Location of TeskLogFile.txt"));
}

TEST_F(FileDropOtherTest, DroppedTextIsInsertedAsInAnyField) {
    shownWindow();
    auto& field = control<QLineEdit>("txtfile");
    // Dropped text is inserted among what is there, unlike a file's path, so the field is emptied
    // first to make the result exactly the dropped text.
    field.clear();
    QMimeData data;
    data.setText(QStringLiteral("log.txt"));

    EXPECT_TRUE(Drop(field, data));

    EXPECT_EQ(field.text(), QStringLiteral("log.txt"));
}

}  // namespace
}  // namespace zrk::testing
