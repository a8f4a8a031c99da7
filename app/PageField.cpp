// The multi-line page field txthtmlinfo, whose text reads back exactly as it was set or typed.
#include "app/PageField.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace zrk {

namespace {

/// The longest word that lines still break around. Qt breaks a longer word at the edge in time
/// that grows with the square of its length (a megabyte without a blank takes a minute), while
/// breaking anywhere takes time in step with the text.
constexpr std::size_t kLongestWrappedWord = 1000;

/// Whether `text` holds a run of more than kLongestWrappedWord bytes without a blank or a line
/// break.
bool HoldsLongWord(std::string_view text) {
    std::size_t run = 0;
    for (const char c : text) {
        const bool breaks = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        run = breaks ? 0 : run + 1;
        if (run > kLongestWrappedWord) {
            return true;
        }
    }
    return false;
}

}  // namespace

PageField::PageField(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Long words break at the edge as well, since there is no horizontal scroll bar to reach
    // what would stand beyond it.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int charsAdded) { followEdit(position, charsAdded); });
}

void PageField::setPage(std::string_view page) {
    DocumentText text = ToDocumentText(page);
    m_settingPage = true;
    // A page of ordinary words breaks at word boundaries, as an editor does. A change of mode
    // comes while the field is empty, so that the old text is not laid out again for it.
    const QTextOption::WrapMode mode =
        HoldsLongWord(page) ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode) {
        clear();
        setWordWrapMode(mode);
    }
    setPlainText(text.text);
    m_settingPage = false;
    m_breaks = std::move(text.breaks);
}

std::string PageField::page() const {
    return FromDocumentText(document()->toRawText(), m_breaks);
}

void PageField::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::InsertLineSeparator)) {
        QKeyEvent enter(event->type(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                        event->isAutoRepeat(), static_cast<quint16>(event->count()));
        QPlainTextEdit::keyPressEvent(&enter);
        event->setAccepted(enter.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void PageField::insertFromMimeData(const QMimeData* source) {
    if (source->hasText()) {
        wrapFor(source->text().toStdString());
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void PageField::wrapFor(std::string_view text) {
    if (wordWrapMode() != QTextOption::WrapAnywhere && HoldsLongWord(text)) {
        setWordWrapMode(QTextOption::WrapAnywhere);
    }
}

void PageField::followEdit(int position, int charsAdded) {
    if (m_settingPage) {
        return;
    }
    // The separators before `position` are untouched, and those the change added are the ones
    // between `position` and its end; how many it removed follows from the new count. The
    // numbers come from the document as it stands now, since a change may report more
    // characters than it touched (the end of the document included).
    const QTextDocument& doc = *document();
    const int lastPosition = doc.characterCount() - 1;
    const int first = doc.findBlock(std::clamp(position, 0, lastPosition)).blockNumber();
    const int end = std::clamp(position + charsAdded, 0, lastPosition);
    const int added = doc.findBlock(end).blockNumber() - first;
    const int separators = doc.blockCount() - 1;
    const int kept = static_cast<int>(m_breaks.size()) - first;
    const int removed =
        std::clamp(added - (separators - static_cast<int>(m_breaks.size())), 0, std::max(kept, 0));

    const auto at = m_breaks.begin() + std::min<std::ptrdiff_t>(first, std::ssize(m_breaks));
    const auto rest = m_breaks.erase(at, at + removed);
    m_breaks.insert(rest, static_cast<std::size_t>(added), LineBreak::CrLf);
    // Only a change that reports too little could leave the counts apart; then the document
    // decides, and the breaks it has no kind for read as CR LF.
    m_breaks.resize(static_cast<std::size_t>(separators), LineBreak::CrLf);
}

}  // namespace zrk
