// The page text of txthtmlinfo as the text document holds it, and back, byte for byte.
#include "app/PageText.h"

#include <QByteArray>
#include <QChar>
#include <cstddef>

namespace zrk {

namespace {

// Translates page text between UTF-8 bytes and the text a document works on. On the way in, the
// bytes are decoded and the kind of each line break is recorded in order; on the way out, the raw
// text is cut at its separators and the recorded bytes go back between the pieces. The two
// directions are tied by order alone: the nth separator belongs to the nth entry, so whoever
// changes the document must change the list with it.
constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kParagraphSeparator = u'\u2029';
constexpr char16_t kFrameStart = u'\uFDD0';
constexpr char16_t kFrameEnd = u'\uFDD1';

/// The UTF-8 bytes of a line break.
std::string_view BytesOf(LineBreak lineBreak) {
    switch (lineBreak) {
        case LineBreak::CrLf:
            return "\r\n";
        case LineBreak::Cr:
            return "\r";
        case LineBreak::Lf:
            return "\n";
        case LineBreak::ParagraphSeparator:
            return "\u2029";
        case LineBreak::FrameStart:
            return "\uFDD0";
        case LineBreak::FrameEnd:
            return "\uFDD1";
    }
    return "\r\n";
}

void AppendUtf8(std::string& out, QStringView text) {
    const QByteArray bytes = text.toUtf8();
    // The length is passed explicitly, so a NUL character inside the text does not cut it short.
    out.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace

DocumentText ToDocumentText(std::string_view page) {
    DocumentText document;
    document.text = QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size()));
    const QString& text = document.text;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        switch (text[i].unicode()) {
            case kCr:
                if (i + 1 < size && text[i + 1] == QChar(kLf)) {
                    document.breaks.push_back(LineBreak::CrLf);
                    // Steps over the LF of the pair, which would otherwise be recorded again as a
                    // lone one: "a\r\nb\rc" gives CrLf, Cr.
                    ++i;
                } else {
                    document.breaks.push_back(LineBreak::Cr);
                }
                break;
            case kLf:
                document.breaks.push_back(LineBreak::Lf);
                break;
            case kParagraphSeparator:
                document.breaks.push_back(LineBreak::ParagraphSeparator);
                break;
            case kFrameStart:
                document.breaks.push_back(LineBreak::FrameStart);
                break;
            case kFrameEnd:
                document.breaks.push_back(LineBreak::FrameEnd);
                break;
            default:
                break;
        }
    }
    return document;
}

std::string FromDocumentText(QStringView rawText, const std::vector<LineBreak>& breaks) {
    std::string page;
    // Exact for ASCII text broken by CR LF, where each separator is one character and becomes two
    // bytes; other text may still make the string grow.
    page.reserve(static_cast<std::size_t>(rawText.size()) + breaks.size());
    std::size_t next = 0;
    qsizetype lineStart = 0;
    for (qsizetype end = rawText.indexOf(QChar(kParagraphSeparator)); end >= 0;
         end = rawText.indexOf(QChar(kParagraphSeparator), lineStart)) {
        AppendUtf8(page, rawText.sliced(lineStart, end - lineStart));
        page += BytesOf(next < breaks.size() ? breaks[next] : LineBreak::CrLf);
        ++next;
        lineStart = end + 1;
    }
    // The last line has no separator behind it; without any separator this is the whole text.
    AppendUtf8(page, rawText.sliced(lineStart));
    return page;
}

}  // namespace zrk
