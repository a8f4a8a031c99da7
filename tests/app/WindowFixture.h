// A main window made for a test in a fresh working folder, and the controls found in it.
#pragma once

#include <gtest/gtest.h>

#include <QPointer>
#include <QString>
#include <QWidget>
#include <stdexcept>

#include "app/frmClient.h"
#include "tests/support/TempFolder.h"

namespace zrk::testing {

/// A fresh working folder (so the settings file of the repository is never touched) and a
/// main window started in it on first use, so that a test can prepare the folder first.
class WindowTest : public ::testing::Test {
protected:
    void TearDown() override;

    /// The window, made (hidden, after Form_Load) on the first call.
    frmClient& window();
    /// The window shown, active and painted.
    frmClient& shownWindow();
    /// The control of the window named `name`; fails the test when there is none.
    template <typename Control>
    Control& control(const char* name) {
        auto* found = window().findChild<Control*>(QString::fromLatin1(name));
        if (found == nullptr) {
            ADD_FAILURE() << "the window has no control " << name;
            throw std::runtime_error(name);
        }
        return *found;
    }

    TempFolder folder;
    ScopedWorkingFolder working{folder.path()};

private:
    QPointer<frmClient> m_window;
};

/// Shows `window` and waits until it is active and has been painted.
void ShowActive(QWidget& window);

/// The object name of the widget that has the keyboard focus; empty when none has it.
QString FocusName();

}  // namespace zrk::testing
