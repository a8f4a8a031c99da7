// The multi-line page field txthtmlinfo, whose text reads back exactly as it was set or typed.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <string_view>
#include <vector>

#include "app/PageText.h"

class QKeyEvent;
class QMimeData;

namespace zrk {

/// A plain-text field that wraps at its width, scrolls vertically only, and passes Tab on to
/// the next control. Beside its document it keeps which line break each paragraph separator
/// stands for (PageText.h) and follows every edit of the document to keep that list in step:
/// a text set into it reads back byte for byte, and a line break typed or pasted into it reads
/// back as CR LF.
class PageField : public QPlainTextEdit {
public:
    explicit PageField(QWidget* parent = nullptr);

    /// Replaces the whole text by the UTF-8 `page`, keeping each of its line breaks as it is.
    void setPage(std::string_view page);

    /// The text as UTF-8: what setPage gave, changed by the user's edits since.
    std::string page() const;

protected:
    /// Types Shift+Enter as a plain line break, so that every typed break reads back as CR LF.
    void keyPressEvent(QKeyEvent* event) override;
    /// Pastes and drops as the text edit does, after choosing how to wrap what comes in.
    void insertFromMimeData(const QMimeData* source) override;

private:
    /// Brings the line breaks in step with a change of the document at `position`, where
    /// `charsAdded` characters stand now.
    void followEdit(int position, int charsAdded);
    /// Breaks lines anywhere once `text` holds a word too long for breaking at word boundaries.
    void wrapFor(std::string_view text);

    std::vector<LineBreak> m_breaks;
    bool m_settingPage = false;
};

}  // namespace zrk
