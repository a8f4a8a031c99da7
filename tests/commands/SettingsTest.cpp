// The settings file: its exact bytes, the round trip of the four texts, and files that
// cannot be used at start-up.
#include "commands/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "commands/InMemoryWindow.h"
#include "commands/InitialContents.h"
#include "tests/support/TempFolder.h"

namespace zrk::testing {
namespace {

/// The four saved texts of a window, in file order.
struct SavedTexts {
    // The rows below fill these fields by position, so their order must stay that of the items in
    // the settings file.
    std::string txtfile;
    std::string txthtml1;
    std::string txtalias;
    std::string txthtmlinfo;
};

// Leaves the address and the password alone, so tests can set or check those two separately.
void SetSavedTexts(ClientWindow& window, const SavedTexts& texts) {
    window.setText(TextField::txtfile, texts.txtfile);
    window.setText(TextField::txthtml1, texts.txthtml1);
    window.setText(TextField::txtalias, texts.txtalias);
    window.setText(TextField::txthtmlinfo, texts.txthtmlinfo);
}

// Uses EXPECT and not ASSERT, so one run reports every field that differs.
void ExpectSavedTexts(const ClientWindow& window, const SavedTexts& texts) {
    EXPECT_EQ(window.text(TextField::txtfile), texts.txtfile);
    EXPECT_EQ(window.text(TextField::txthtml1), texts.txthtml1);
    EXPECT_EQ(window.text(TextField::txtalias), texts.txtalias);
    EXPECT_EQ(window.text(TextField::txthtmlinfo), texts.txthtmlinfo);
}

// Built from the program's own constants, so the expectation follows a change of the initial
// contents.
const SavedTexts kInitialTexts{std::string(kInitialLogPath), std::string(kInitialTemplatePath),
                               std::string(kInitialAlias), std::string(kInitialPageText)};

// Compares complete file contents, so an extra item, a missing quote or a different line end
// fails. Each case gets its own folder and window.
TEST(SettingsTest, TheFileHoldsOneLineOfTheFourTextsAndNeitherAddressNorPassword) {
    struct Case {
        const char* scenario;
        SavedTexts texts;
        // nullptr means that no settings file exists before the save.
        const char* earlierFile;
        const char* bytes;
    };
    // Only a double quote changes on the way to the file: href="me.html" is stored as
    // href=""me.html"". A line break within a text is written as it is, so the one record of the
    // first case covers two physical lines.
    const Case cases[] = {
        {"an empty text and a text of two lines stay as they are, inside their quotes",
         {"C:\\log.txt", "HTMLInfo.html", "", "one\r\ntwo"},
         nullptr,
         "\"C:\\log.txt\",\"HTMLInfo.html\",\"\",\"one\r\ntwo\"\r\n"},
        {"a double quote inside a text is written twice",
         {"log.txt", "row.html", "Kestrel", "<a href=\"me.html\">me</a>"},
         nullptr,
         "\"log.txt\",\"row.html\",\"Kestrel\",\"<a href=\"\"me.html\"\">me</a>\"\r\n"},
        {"a longer earlier file is replaced whole, with nothing of it left behind",
         {"a", "b", "c", "d"},
         "\"a much longer path\",\"x\",\"y\",\"a long page text\"\r\n",
         "\"a\",\"b\",\"c\",\"d\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        TempFolder folder;
        // Declared after the folder, so it is destroyed first, while the folder object still
        // exists.
        ScopedWorkingFolder workingFolder(folder.path());
        if (c.earlierFile != nullptr) {
            folder.write("FileInfo.zrk", c.earlierFile);
        }
        InMemoryWindow window;
        SetSavedTexts(window, c.texts);
        // The address and password get values of their own. If either were saved, the byte
        // comparison below would fail.
        window.setText(TextField::txtip, "192.0.2.7");
        window.setText(TextField::txtpwd, "hunter2-secret");

        SaveSettings(window);

        EXPECT_EQ(folder.read("FileInfo.zrk"), c.bytes);
    }
}

// Saves from one window and loads into another, so the file is the only way the texts can travel.
TEST(SettingsTest, SavedTextsComeBackWholeAtTheNextStart) {
    struct Case {
        const char* scenario;
        SavedTexts texts;
    };
    // The texts hold what could be mistaken for the file's own structure: commas, quotes, line
    // breaks and blanks at the ends. The four empty texts check that an empty item replaces the
    // initial text and does not count as missing.
    const Case cases[] = {
        {"a page of several lines holding commas",
         {"log.txt", "row.html", "Kestrel", "<p>first, second</p>\r\n<stats>\r\n,\r\n"}},
        {"a log path in a folder whose name holds a comma",
         {"/home/kestrel/a,b/log.txt", "row.html", "Kestrel", "<stats>"}},
        {"line feeds alone and blanks at both ends of the texts",
         {"  log.txt ", "\trow.html", " Kestrel ", "  first\nsecond  \n"}},
        {"a page with quoted attribute values",
         {"log.txt", "row.html", "Kestrel", "<table border=\"1\">\"<stats>\"</table>"}},
        {"four empty texts", {"", "", "", ""}},
        {"accented letters", {"journal é.txt", "ligne.html", "Ségolène", "Résumé <stats>"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        TempFolder folder;
        ScopedWorkingFolder workingFolder(folder.path());
        InMemoryWindow window;
        SetSavedTexts(window, c.texts);

        SaveSettings(window);
        // A fresh window holds the initial texts, so a field that was not loaded shows up as a
        // difference.
        InMemoryWindow nextStart;
        LoadSettings(nextStart);

        ExpectSavedTexts(nextStart, c.texts);
        // These two are not in the file, so after loading they must still have their initial
        // values.
        EXPECT_EQ(nextStart.text(TextField::txtip), kInitialAddress);
        EXPECT_EQ(nextStart.text(TextField::txtpwd), kInitialPassword);
    }
}

TEST(SettingsTest, AFileOfMoreThanFourItemsGivesTheFirstFour) {
    TempFolder folder;
    ScopedWorkingFolder workingFolder(folder.path());
    // Both the fifth item and the second line are surplus, and neither may cause the file to be
    // refused.
    folder.write("FileInfo.zrk", "\"a\",\"b\",\"c\",\"d\",\"e\"\r\nmore\r\n");
    InMemoryWindow window;

    LoadSettings(window);

    ExpectSavedTexts(window, {"a", "b", "c", "d"});
}

// Loading is all or nothing. A file of three good items must not change the first three fields,
// which is why the whole set is compared with the initial texts.
TEST(SettingsTest, AFileThatCannotGiveFourItemsLeavesEveryFieldAndTheFileAsTheyWere) {
    struct Case {
        const char* scenario;
        const char* file;  ///< nullptr: no settings file at all
        // Set only together with a null file, since the folder takes the same name as the settings
        // file.
        bool folderInstead;
    };
    // The cut-off case ends right after the third comma, so a fourth item is announced but never
    // begins.
    const Case cases[] = {
        {"no settings file", nullptr, false},
        {"an empty settings file", "", false},
        {"a file of three items", "\"saved.txt\",\"saved.html\",\"Saved\"\r\n", false},
        {"a file whose fourth item is cut off by the end", "\"a\",\"b\",\"c\",", false},
        {"a folder in the settings file's place", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        TempFolder folder;
        ScopedWorkingFolder workingFolder(folder.path());
        if (c.file != nullptr) {
            folder.write("FileInfo.zrk", c.file);
        }
        if (c.folderInstead) {
            std::filesystem::create_directory(folder.path() / "FileInfo.zrk");
        }
        InMemoryWindow window;

        LoadSettings(window);

        ExpectSavedTexts(window, kInitialTexts);
        // A start without usable settings must be silent.
        EXPECT_TRUE(window.messages().empty());
        if (c.file != nullptr) {
            EXPECT_EQ(folder.read("FileInfo.zrk"), c.file);
        } else {
            // Holds for a missing file and for a folder alike, and shows that loading did not
            // create a settings file.
            EXPECT_EQ(std::filesystem::is_regular_file(folder.path() / "FileInfo.zrk"), false);
        }
    }
}

}  // namespace
}  // namespace zrk::testing
