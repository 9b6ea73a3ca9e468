/*
 * Keeps the report view's text in simplified characters and shows it in the display script. A
 * ReportSource, found as a named direct child of the view, holds a simplified clone and the kept
 * words. It also holds the script, revision and plain text recorded right after the last
 * conversion. Unedited compares those records with the view to tell whether the user changed it
 * since. ShowReportInScript records new program text, and ReconvertReport rebuilds from the clone
 * or from the user's edits. SimplifiedReport hands out a simplified copy without changing the
 * view.
 */
#include "app/report/report_script.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <functional>

#include "app/report/report_modified.h"
#include "widgets/script/display_script.h"

namespace {

// What the program last put into a view, in simplified characters, and
// what the view showed of it then.
class ReportSource : public QObject {
public:
    // Parented to the view, the source is destroyed with it, and its object name lets SourceOf
    // find it.
    explicit ReportSource(QTextEdit& view) : QObject(&view) { setObjectName(kName); }
    static constexpr const char* kName = "marivoReportSource";

    std::unique_ptr<QTextDocument> simplified;
    QStringList kept;
    script::Script script = script::Script::Hans;  // the script it was shown in
    // Until Show has recorded a revision, simplified is also null, so Unedited is false.
    int revision = -1;
    QString shown;

    // The view still shows the program's text, unedited.
    bool Unedited(const QTextEdit& view) const {
        // Both the revision and the plain text must match what Show recorded at its end.
        return simplified && view.document()->revision() == revision && view.document()->toPlainText() == shown;
    }
};

ReportSource* SourceOf(const QTextEdit& view) {
    return view.findChild<ReportSource*>(ReportSource::kName, Qt::FindDirectChildrenOnly);
}

using TextConversion = std::function<QString(const QString&)>;

// Every run of one format converted alone, the format kept.
void ConvertDocument(QTextDocument& document, const TextConversion& convert) {
    // The changes are collected during the walk and applied only after it, so the walk never runs
    // over a document it is changing.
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
            // Only fragments whose text changes are recorded. A conversion that changes nothing
            // leaves the document untouched.
            if (text != fragment.text()) pieces.push_back({fragment.position(), fragment.length(), std::move(text), fragment.charFormat()});
        }
    if (pieces.empty()) return;
    QTextCursor cursor(&document);
    // All replacements form one edit block.
    cursor.beginEditBlock();
    // From the end, so that the positions before stay where they were.
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        // Example: with pieces at 0 (length 3) and at 10 (length 2), replacing at 10 first leaves
        // position 0 valid even when the new text is longer or shorter.
        cursor.setPosition(piece->position);
        cursor.setPosition(piece->position + piece->length, QTextCursor::KeepAnchor);
        cursor.insertText(piece->text, piece->format);
    }
    cursor.endEditBlock();
}

QString ToSimplified(const QString& text) { return QString::fromStdString(script::ToSimplified(text.toStdString())); }

// Shows the source in the display script.
void Show(QTextEdit& view, ReportSource& source) {
    QTextDocument& document = *view.document();
    const ProgramWrite write(view);
    // With undo off, the conversion is not a step the user can undo back into simplified text.
    document.setUndoRedoEnabled(false);
    const QStringList kept = source.kept;
    // In simplified display the text is already in its source form, so nothing is converted.
    if (DisplayScript() != script::Script::Hans)
        ConvertDocument(document, [&kept](const QString& text) { return DisplayText(text, kept); });
    document.setUndoRedoEnabled(true);
    // These are recorded after conversion, so Unedited compares against the form as shown.
    source.script = DisplayScript();
    source.revision = document.revision();
    source.shown = document.toPlainText();
}

ReportSource& Source(QTextEdit& view) {
    ReportSource* source = SourceOf(view);
    // The first call for a view creates the source, and the view owns it.
    return source ? *source : *new ReportSource(view);
}

}  // namespace

void ShowReportInScript(QTextEdit& view, const QStringList& kept) {
    ReportSource& source = Source(view);
    // The clone is taken before Show converts, so it holds the program's simplified text.
    source.simplified.reset(view.document()->clone());
    source.kept = kept;
    Show(view, source);
}

void ReconvertReport(QTextEdit& view) {
    ReportSource& source = Source(view);
    // Unedited text is replaced by the simplified clone before Show converts it. Converting the
    // shown text directly would start from the old script.
    if (source.Unedited(view)) {
        const ProgramWrite write(view);
        view.document()->setUndoRedoEnabled(false);
        QTextCursor cursor(view.document());
        cursor.select(QTextCursor::Document);
        // Inserting the clone as a fragment keeps its formats.
        cursor.insertFragment(QTextDocumentFragment(source.simplified.get()));
    } else {
        // The user's report: back to simplified characters where it stands,
        // and that is its source from now on.
        if (source.script != script::Script::Hans) {
            const ProgramWrite write(view);
            ConvertDocument(*view.document(), ToSimplified);
        }
        // The edited text becomes the source. The kept words from the last record stay.
        source.simplified.reset(view.document()->clone());
    }
    Show(view, source);
}

std::unique_ptr<QTextDocument> SimplifiedReport(const QTextEdit& view) {
    const ReportSource* source = SourceOf(view);
    // A clone, so the stored source is never handed out or changed.
    if (source && source->Unedited(view)) return std::unique_ptr<QTextDocument>(source->simplified->clone());
    std::unique_ptr<QTextDocument> copy(view.document()->clone());
    if (DisplayScript() != script::Script::Hans) ConvertDocument(*copy, ToSimplified);
    return copy;
}
