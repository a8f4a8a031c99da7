// The page text of txthtmlinfo as the text document holds it, and back, byte for byte.
//
// A text document keeps every line break as one paragraph separator: CR LF, a lone CR, a lone
// LF and the few other characters that end a paragraph all become the same separator, and its
// plain text gives LF for each. So the page field keeps, beside the document, which line break
// each separator stands for, and rebuilds the exact bytes from the two.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zrk {

/// The characters that a text document turns into a paragraph separator, CR LF counting as one.
enum class LineBreak : std::uint8_t {
    CrLf,                ///< CR LF: the break of the settings file and of a typed Enter
    Cr,                  ///< a CR not followed by LF
    Lf,                  ///< an LF not behind a CR
    ParagraphSeparator,  ///< U+2029
    FrameStart,          ///< U+FDD0, which the document takes as the start of a frame
    FrameEnd,            ///< U+FDD1, which the document takes as the end of a frame
};

/// A page as text for the document, with the line breaks its separators stand for, in order.
struct DocumentText {
    QString text;
    std::vector<LineBreak> breaks;
};

/// The UTF-8 `page` as text for the document (its line breaks left in; the document turns each
/// into a separator), with the kind of each line break.
DocumentText ToDocumentText(std::string_view page);

/// The UTF-8 page from the document's raw text, in which each paragraph separator (U+2029)
/// stands for the next of `breaks`; a separator beyond them stands for CR LF.
std::string FromDocumentText(QStringView rawText, const std::vector<LineBreak>& breaks);

}  // namespace zrk
