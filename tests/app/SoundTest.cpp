// Sounds that cannot play never hold the windows past their own length, and a held window
// repaints but takes no input.
#include "app/SoundPlayer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QAudioDevice>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>
#include <string>

#include "app/InputHold.h"
#include "tests/app/WavFile.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/TempFolder.h"

namespace zrk::testing {
namespace {

using std::chrono::milliseconds;

// Room for a slow machine on top of the sound's own length; far below the lengths that the
// sounds which must end early claim.
constexpr qint64 kSlackMs = 1500;

class SoundTest : public ::testing::Test {
protected:
    QString write(const char* name, const std::string& bytes) {
        return QString::fromStdString(folder.write(name, bytes));
    }

    /// How long PlaySoundAndWait(path) held the caller, in milliseconds.
    static qint64 heldFor(const QString& path) {
        QElapsedTimer clock;
        clock.start();
        PlaySoundAndWait(path);
        return clock.elapsed();
    }

    TempFolder folder;
};

TEST_F(SoundTest, AFileThatIsNoSoundReturnsAtOnce) {
    EXPECT_LT(heldFor(write("ZRK.Search.wav", "this is a text file, not a sound\r\n")), kSlackMs);
}

TEST_F(SoundTest, AMissingFileReturnsAtOnce) {
    EXPECT_LT(heldFor(QString::fromStdString(folder.file("ZRK.Search.wav"))), kSlackMs);
}

TEST_F(SoundTest, AHeaderThatPromisesAnHourOfUndecodableDataReturnsLongBeforeThat) {
    // MP3 data in a WAV file at one byte a second: 3600 bytes claim an hour.
    const QString path = write(
        "ZRK.Connect.wav",
        WavBytes({.formatTag = 0x55, .byteRate = 1, .blockAlign = 1, .bitsPerSample = 0}, 3600));

    EXPECT_LT(heldFor(path), 10 * kSlackMs);
}

TEST_F(SoundTest, APlayableSoundHoldsNoLongerThanItsLengthWithOrWithoutADevice) {
    const QString path = write("ZRK.Search.wav", PcmWavBytes(600));

    EXPECT_LT(heldFor(path), 600 + kSlackMs);
}

TEST_F(SoundTest, ASoundWithoutADeviceEndsAtItsLengthAtTheLatest) {
    // A null device plays into nothing and would report the end late; the length ends it.
    const QString path = write("ZRK.Search.wav", PcmWavBytes(5000));
    QElapsedTimer clock;
    clock.start();

    PlaySoundAndWait(path, milliseconds(300), QAudioDevice());

    EXPECT_LT(clock.elapsed(), 300 + kSlackMs);
}

// Counts the paint events of a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

TEST_F(SoundTest, AHeldWindowRepaintsButTakesNoInput) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new QPushButton(QStringLiteral("Search File"));
    auto* field = new QLineEdit(QStringLiteral("log.txt"));
    layout->addWidget(button);
    layout->addWidget(field);
    ShowActive(window);
    field->setFocus();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, button, [&clicks] { ++clicks; });
    PaintCounter counter;
    field->installEventFilter(&counter);

    // While the sound plays: a click, typing and a change that needs a repaint.
    int paintsBefore = 0;
    QTimer::singleShot(100, button, [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(field, "xyz");
        paintsBefore = counter.paints;
        field->setText(QStringLiteral("changed while held"));
    });
    PlaySoundAndWait(write("ZRK.Search.wav", PcmWavBytes(5000)), milliseconds(700), QAudioDevice());

    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(field->text(), QStringLiteral("changed while held"));
    EXPECT_GT(counter.paints, paintsBefore) << "the held window was not repainted";

    // Afterwards the window takes input again.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(InputHoldTest, ACloseRequestIsThrownAwayWhileTheWindowsAreHeld) {
    QWidget window;
    ShowActive(window);
    QCloseEvent fromUser;
    QSpontaneKeyEvent::setSpontaneous(&fromUser);
    {
        const InputHold hold;
        QApplication::sendEvent(&window, &fromUser);
        EXPECT_TRUE(window.isVisible());
    }

    window.close();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zrk::testing
