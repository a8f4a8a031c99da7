// Completed searches, end to end: from the files in the working folder to the window.
#include "commands/SearchCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "commands/InMemoryWindow.h"
#include "commands/InitialContents.h"
#include "commands/Settings.h"
#include "tests/commands/SearchFixture.h"
#include "tests/support/ExpectedPageTexts.h"

namespace zrk::testing {
namespace {

// Runs whole searches through cmdsearch_Click on files in a test folder and an in-memory window,
// and compares the exact texts that come out. A SearchFolder supplies the log, the folder and a
// filled window; a test changes fields or files first, then clicks, then reads the captions, the
// page, the messages and the saved FileInfo.zrk. Where the saved file has to be read back,
// LoadSettings fills a second window, so that the texts can only have come through the file.
TEST(SearchCommandTest, AnEmptyLogCompletesWithZeroTotalsAndABlockWithoutWeaponRows) {
    SearchFolder search("");

    EXPECT_TRUE(cmdsearch_Click(search.window).completed());

    const InMemoryWindow& window = search.window;
    EXPECT_EQ(window.caption(TotalLabel::lblKills), "0");
    EXPECT_EQ(window.caption(TotalLabel::lblDeaths), "0");
    EXPECT_EQ(window.caption(TotalLabel::lblSuicides), "0");
    // The summary row and the block put a space before each number, " 0", while the captions hold
    // the bare "0".
    EXPECT_EQ(
        window.sSummaryRow(),
        "<tr><td><a href=Kestrel.html>Kestrel</a></td><td> 0</td><td> 0</td><td> 0</td></tr>");
    // The rows are spelled out here instead of being built with ExpectedRow and ExpectedTotalsRow,
    // so this check holds on its own if those helpers change.
    EXPECT_EQ(window.text(TextField::txthtmlinfo),
              "Input your HTML code here, when you want to include your stats, type " +
                  std::string(kZeroObjectiveTotals) +
                  "<tr><td>Weapon:</td><td>Kills:</td><td>Deaths:</td><td>Suicides:</td></tr>"
                  "<tr><td>Total Kills / Deaths / Suicides:</td><td> 0</td><td> 0</td><td> "
                  "0</td></tr>" +
                  std::string(kBlockFooter) + "\r\n");
    EXPECT_EQ(search.folder.read("FileInfo.zrk"), kSavedSettings);
    EXPECT_FALSE(window.isEnabled(CommandButton::cmdsearch));
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdconnect));
    EXPECT_TRUE(window.isEnabled(CommandButton::cmdsend));
    EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kSearchCompleted});
    EXPECT_TRUE(window.soundsPlayed().empty());
}

TEST(SearchCommandTest, EachTypeTextGetsOneRowAtItsFirstOccurrence) {
    struct Case {
        const char* scenario;
        const char* log;
        // The captions leave unknown codes out: 40 and abc give 0 kills and 0 deaths here,
        // although the Unknown Type rows show 1 and 1.
        const char* kills;
        const char* deaths;
        const char* suicides;
        std::string summaryRow;
        std::string weaponRows;
        // In these cases the totals row agrees with the three captions. The summary row need not:
        // for suicides by codes 99 and 6 the caption and the totals row give 2, the summary row 1.
        std::string totalsRow;
        // Stands last and has a default, so that only the case with a FlagCap item has to name it.
        const char* flagCaptures = "0";
    };
    // In a record such as 7/3/7/2 the first field is the player, the second the one who died, the
    // third the one who killed and the fourth the type code. So a 7 in the third field alone is a
    // kill, as here, in the second alone a death (7/7/3/1), in both a suicide (7/7/7/99), and in
    // neither it counts nowhere (7/3/4/2).
    const Case cases[] = {
        {"codes 3, 1, 3 and 1 give a Chaingun row and then a Blaster row",
         "7/3/7/3\r\n7/3/7/1\r\n7/3/7/3\r\n7/7/3/1\r\n", "3", "1", "0",
         ExpectedSummaryRow(" 3", " 1", " 0"),
         ExpectedRow("Chaingun", " 2", " 0", " 0") + ExpectedRow("Blaster", " 1", " 1", " 0"),
         ExpectedTotalsRow(" 3", " 1", " 0")},
        {"5 and 05 are two codes: a Grenade row and an Unknown Type row", "7/3/7/5\r\n7/7/3/05\r\n",
         "1", "0", "0", ExpectedSummaryRow(" 1", " 0", " 0"),
         ExpectedRow("Grenade / Grenade Launcher", " 1", " 0", " 0") +
             ExpectedRow("Unknown Type", " 0", " 1", " 0"),
         ExpectedTotalsRow(" 1", " 0", " 0")},
        {"two unknown codes give two identical rows of the shared unknown tally",
         "7/3/7/40\r\n7/7/3/abc\r\n", "0", "0", "0", ExpectedSummaryRow(" 0", " 0", " 0"),
         ExpectedRow("Unknown Type", " 1", " 1", " 0") +
             ExpectedRow("Unknown Type", " 1", " 1", " 0"),
         ExpectedTotalsRow(" 0", " 0", " 0")},
        {"items that are no record give one Unknown Type row where the first stands",
         "FlagCap\r\n7/3/7/2\r\nhello\r\n", "1", "0", "0", ExpectedSummaryRow(" 1", " 0", " 0"),
         ExpectedRow("Unknown Type", " 0", " 0", " 0") + ExpectedRow("Plasma", " 1", " 0", " 0"),
         ExpectedTotalsRow(" 1", " 0", " 0"), "1"},
        {"a type text of 61524 gives no row of its own", "7/3/7/61524\r\n7/3/7/4\r\n", "1", "0",
         "0", ExpectedSummaryRow(" 1", " 0", " 0"), ExpectedRow("Disc Launcher", " 1", " 0", " 0"),
         ExpectedTotalsRow(" 1", " 0", " 0")},
        {"the label counts every suicide, the summary row only those of code 99",
         "7/7/7/99\r\n7/7/7/6\r\n", "0", "0", "2", ExpectedSummaryRow(" 0", " 0", " 1"),
         ExpectedRow("Suicide (CTRL-K)", " 0", " 0", " 1") +
             ExpectedRow("Laser Rifle", " 0", " 0", " 1"),
         ExpectedTotalsRow(" 0", " 0", " 2")},
        {"a record in which the player neither kills nor dies counts nowhere",
         "7/3/7/2\r\n7/3/4/2\r\n", "1", "0", "0", ExpectedSummaryRow(" 1", " 0", " 0"),
         ExpectedRow("Plasma", " 1", " 0", " 0"), ExpectedTotalsRow(" 1", " 0", " 0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        // Each case needs a new folder and window, because a completed search leaves the page
        // without its marker and cmdsearch disabled.
        SearchFolder search(c.log);

        cmdsearch_Click(search.window);

        const InMemoryWindow& window = search.window;
        EXPECT_EQ(window.caption(TotalLabel::lblKills), c.kills);
        EXPECT_EQ(window.caption(TotalLabel::lblDeaths), c.deaths);
        EXPECT_EQ(window.caption(TotalLabel::lblSuicides), c.suicides);
        EXPECT_EQ(window.sSummaryRow(), c.summaryRow);
        EXPECT_EQ(window.text(TextField::txthtmlinfo),
                  ExpectedInitialPage(ExpectedBlock(c.weaponRows, c.totalsRow, c.flagCaptures)));
        EXPECT_EQ(search.folder.read("FileInfo.zrk"), kSavedSettings);
        EXPECT_FALSE(window.isEnabled(CommandButton::cmdsearch));
        EXPECT_EQ(window.messages(), std::vector<ShownMessage>{kSearchCompleted});
    }
}

TEST(SearchCommandTest, TheBlockReplacesEveryExactMarkerAndTheFileKeepsTheMarkers) {
    // An empty log gives no weapon rows and zero totals, so the block is the same for every case
    // and only the page around it varies.
    const std::string block = ExpectedBlock("", ExpectedTotalsRow(" 0", " 0", " 0"));
    struct Case {
        const char* scenario;
        std::string page;
        std::string expectedPage;
    };
    // The last two cases hold the replacement to plain text. With 50% before the marker and 2
    // after it, the percent sign must not join the block or the 2 to form a placeholder.
    const Case cases[] = {
        {"a page without the marker is left as it is", "No stats here.\r\n", "No stats here.\r\n"},
        {"two markers get the block twice and a capitalised marker stays",
         "A<stats>B<Stats>C<stats>\r\n", "A" + block + "B<Stats>C" + block + "\r\n"},
        {"a page that is only the marker becomes the block", "<stats>", block},
        {"placeholders of the page text around the marker are left as they are", "%2<stats>%3 %1 %",
         "%2" + block + "%3 %1 %"},
        {"a page ending in % before the marker keeps it before the block", "50%<stats>2",
         "50%" + block + "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        SearchFolder search("");
        search.window.setText(TextField::txthtmlinfo, c.page);

        cmdsearch_Click(search.window);

        EXPECT_EQ(search.window.text(TextField::txthtmlinfo), c.expectedPage);
        // The file gets the page as it was before the replacement, so its markers are there to be
        // filled again after the next start. The page stands raw between the quotes, with its own
        // line breaks inside the field.
        EXPECT_EQ(search.folder.read("FileInfo.zrk"),
                  "\"log.txt\",\"row.html\",\"Kestrel\",\"" + c.page + "\"\r\n");
        EXPECT_FALSE(search.window.isEnabled(CommandButton::cmdsearch));
        EXPECT_EQ(search.window.messages(), std::vector<ShownMessage>{kSearchCompleted});
    }
}

TEST(SearchCommandTest, TheNextStartRestoresTheTextsTheSearchSavedWithTheMarker) {
    SearchFolder search("7/3/7/2\r\n");
    // Had the search saved the address and the password, nextStart would show these two texts and
    // not the initial ones checked below.
    search.window.setText(TextField::txtip, "192.0.2.7");
    search.window.setText(TextField::txtpwd, "hunter2-secret");

    cmdsearch_Click(search.window);
    InMemoryWindow nextStart;
    LoadSettings(nextStart);

    // The address and the password are absent from the exact bytes.
    EXPECT_EQ(search.folder.read("FileInfo.zrk"), kSavedSettings);
    EXPECT_EQ(nextStart.text(TextField::txtfile), "log.txt");
    EXPECT_EQ(nextStart.text(TextField::txthtml1), "row.html");
    EXPECT_EQ(nextStart.text(TextField::txtalias), "Kestrel");
    EXPECT_EQ(nextStart.text(TextField::txthtmlinfo), kInitialPageText);
    EXPECT_EQ(nextStart.text(TextField::txtip), kInitialAddress);
    EXPECT_EQ(nextStart.text(TextField::txtpwd), kInitialPassword);
    EXPECT_TRUE(nextStart.messages().empty());
}

TEST(SearchCommandTest, APathWithACommaAndAPageOfSeveralLinesComeBackWhole) {
    SearchFolder search("");
    // The comma in the folder name means that the saved path has to be read by its quotes; a split
    // at commas would end the first field at "a".
    std::filesystem::create_directory(search.folder.path() / "a,b");
    search.folder.write("a,b/log.txt", "7/3/7/2\r\n");
    // The page has commas, inner line breaks and a line that begins with a comma, so reading the
    // settings by lines or by commas would cut it short.
    const std::string page =
        "<p>Kills, deaths, suicides:</p>\r\n<stats>\r\n, a line, of commas,\r\n";
    search.window.setText(TextField::txtfile, "a,b/log.txt");
    search.window.setText(TextField::txthtmlinfo, page);

    cmdsearch_Click(search.window);
    InMemoryWindow nextStart;
    LoadSettings(nextStart);

    // The log.txt at the top of the folder is empty, so the one kill can only come from
    // a,b/log.txt.
    EXPECT_EQ(search.window.caption(TotalLabel::lblKills), "1");
    EXPECT_EQ(search.window.messages(), std::vector<ShownMessage>{kSearchCompleted});
    EXPECT_EQ(nextStart.text(TextField::txtfile), "a,b/log.txt");
    EXPECT_EQ(nextStart.text(TextField::txthtmlinfo), page);
}

TEST(SearchCommandTest, TheStartSoundIsPlayedByItsFullPathOnlyWhenItIsAFileThere) {
    struct Case {
        const char* scenario;
        bool soundFile;
        bool soundFolder;
    };
    const Case cases[] = {
        {"without the sound file the search is silent", false, false},
        {"the sound file is played once, by its full path", true, false},
        {"a folder of the sound's name is no sound", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        SearchFolder search("");
        if (c.soundFile) {
            // Four bytes are enough, since what is checked is the path handed to the window and
            // not the playing of a sound.
            search.folder.write(kSearchSoundFile, "RIFF");
        }
        if (c.soundFolder) {
            // The name exists but is no file, so a search that asked only for existence would play
            // it and fail this case.
            std::filesystem::create_directory(search.folder.path() / kSearchSoundFile);
        }

        cmdsearch_Click(search.window);

        const std::vector<std::string> expected =
            c.soundFile ? std::vector<std::string>{search.folder.file(kSearchSoundFile)}
                        : std::vector<std::string>{};
        EXPECT_EQ(search.window.soundsPlayed(), expected);
        EXPECT_EQ(search.window.messages(), std::vector<ShownMessage>{kSearchCompleted});
    }
}

TEST(SearchCommandTest, ASearchWithoutSavingLeavesTheSettingsFileAsItWas) {
    SearchFolder search("7/3/7/2\r\n");
    // All four fields differ from what this search would save, so any write to the file would
    // show.
    const std::string oldSettings = "\"old.txt\",\"old.html\",\"Old\",\"old <stats>\"\r\n";
    search.folder.write("FileInfo.zrk", oldSettings);

    // Only the save is left out; the page, the button and the message below come out as after a
    // search that saves.
    cmdsearch_Click(search.window, SearchOptions{.saveSettings = false});

    EXPECT_EQ(search.folder.read("FileInfo.zrk"), oldSettings);
    EXPECT_EQ(search.window.text(TextField::txthtmlinfo),
              ExpectedInitialPage(ExpectedBlock(ExpectedRow("Plasma", " 1", " 0", " 0"),
                                                ExpectedTotalsRow(" 1", " 0", " 0"))));
    EXPECT_FALSE(search.window.isEnabled(CommandButton::cmdsearch));
    EXPECT_EQ(search.window.messages(), std::vector<ShownMessage>{kSearchCompleted});
}

}  // namespace
}  // namespace zrk::testing
