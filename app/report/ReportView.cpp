/*
 * Keeps a simplified-character clone of what the program last wrote into the report view and shows
 * it converted to the display script. ShowInScript clones the document before ShowKept converts it
 * in place. ShowKept then records the revision, the script and the plain text shown, and Unedited
 * compares the live document against that record. Reconvert and Simplified use the clone while the
 * view is unedited. Otherwise they convert the live text back to simplified characters.
 */
#include "app/report/ReportView.h"

#include <QPalette>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <functional>

#include "app/report/report_modified.h"
#include "widgets/paste_guard.h"
#include "widgets/script/display_script.h"

namespace {

using TextConversion = std::function<QString(const QString&)>;

// Every run of one format converted alone, the format kept.
void ConvertDocument(QTextDocument& document, const TextConversion& convert) {
    // Each run to replace is collected first, so the document is not changed while its fragments
    // are being walked.
    struct Piece {
        int position, length;
        QString text;
        QTextCharFormat format;
    };
    std::vector<Piece> pieces;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid()) continue;
            QString text = convert(fragment.text());
            // Only runs whose text changes are kept; when nothing changes, the function returns
            // before opening an edit.
            if (text != fragment.text()) pieces.push_back({fragment.position(), fragment.length(), std::move(text), fragment.charFormat()});
        }
    if (pieces.empty()) return;
    QTextCursor cursor(&document);
    // Groups all replacements into one edit of the document.
    cursor.beginEditBlock();
    // From the end, so that the positions before stay where they were.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        cursor.setPosition(piece->position);
        cursor.setPosition(piece->position + piece->length, QTextCursor::KeepAnchor);
        // Passing the run's char format keeps its font and colour on the replaced text.
        cursor.insertText(piece->text, piece->format);
    }
    cursor.endEditBlock();
}

// Passes the text through UTF-8 std::string to script::ToSimplified and back.
QString ToSimplified(const QString& text) { return QString::fromStdString(script::ToSimplified(text.toStdString())); }

}  // namespace

ReportView::ReportView(QWidget* parent) : QTextEdit(parent), script_(script::Script::Hans) {
    GuardPaste(*this);
    setAcceptRichText(true);
    setTabChangesFocus(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The selection stays visible while the view has no focus.
    QPalette colours = palette();
    // Copies the active highlight colours into the inactive group.
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
}

ReportView::~ReportView() = default;

bool ReportView::Unedited() const {
    // True only while a clone exists, the document's revision is unchanged and its plain text
    // still matches what ShowKept recorded.
    return simplified_ && document()->revision() == revision_ && document()->toPlainText() == shown_;
}

void ReportView::ShowKept() {
    const ProgramWrite write(*this);
    // Undo is off during the conversion so that it is not an undoable step; in Qt, disabling undo
    // also clears the undo stack.
    document()->setUndoRedoEnabled(false);
    if (DisplayScript() != script::Script::Hans)
        ConvertDocument(*document(), [this](const QString& text) { return DisplayText(text, kept_); });
    document()->setUndoRedoEnabled(true);
    // Records the script, revision and text for Unedited; these are taken after the conversion, so
    // they describe what is on screen.
    script_ = DisplayScript();
    revision_ = document()->revision();
    shown_ = document()->toPlainText();
}

void ReportView::ShowInScript(const QStringList& kept) {
    // Cloned before ShowKept converts the view, so the clone stays in simplified characters.
    simplified_.reset(document()->clone());
    kept_ = kept;
    ShowKept();
}

void ReportView::Reconvert() {
    if (Unedited()) {
        const ProgramWrite write(*this);
        document()->setUndoRedoEnabled(false);
        QTextCursor cursor(document());
        cursor.select(QTextCursor::Document);
        // Replaces the whole view with the kept simplified clone, which ShowKept then converts to
        // the new script.
        cursor.insertFragment(QTextDocumentFragment(simplified_.get()));
    } else {
        // The user's report: back to simplified characters where it stands,
        // and that is its source from now on.
        if (script_ != script::Script::Hans) {
            const ProgramWrite write(*this);
            ConvertDocument(*document(), ToSimplified);
        }
        // From here on, the user's edited text is the source that later script switches convert.
        simplified_.reset(document()->clone());
    }
    ShowKept();
}

std::unique_ptr<QTextDocument> ReportView::Simplified() const {
    // A fresh clone that the caller owns; simplified_ itself is left in place.
    if (Unedited()) return std::unique_ptr<QTextDocument>(simplified_->clone());
    std::unique_ptr<QTextDocument> copy(document()->clone());
    if (DisplayScript() != script::Script::Hans) ConvertDocument(*copy, ToSimplified);
    return copy;
}
