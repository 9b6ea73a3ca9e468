/*
 * Adds an Author entry to a PDF by appending an incremental update. It reads /Size, /Info and
 * /Root from the last trailer and the offset after the last startxref. It then copies the entries
 * of the info object and appends a new version of that object, a one-entry cross-reference
 * section, and a trailer whose /Prev points at the old section. If any of these pieces cannot be
 * found, the input is returned unchanged.
 */
#include "app/report/printed/pdf_author.h"

#include <QRegularExpression>

namespace {

// The number after `key` in the trailer ("/Size 42", "/Info 7 0 R"); −1 when missing.
long long Number(const QByteArray& trailer, const char* key) {
    // The key, then whitespace, then digits; for "/Info 7 0 R" the capture is 7.
    const QRegularExpression pattern(QStringLiteral("%1\\s+(\\d+)").arg(QLatin1String(key)));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(trailer));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// A text string as PDF holds any text: UTF-16BE with a byte-order mark, in hex.
QByteArray HexText(const QString& text) {
    QByteArray units("FEFF");
    // Each UTF-16 unit becomes four uppercase hex digits, so "A" gives "<FEFF0041>".
    for (const QChar c : text) units += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return '<' + units + '>';
}

}  // namespace

QByteArray WithPdfAuthor(const QByteArray& pdf, const QString& author) {
    // The last occurrences are used, so a file that already has updates is read from its newest
    // trailer.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    const qsizetype startAt = pdf.lastIndexOf("startxref");
    if (trailerAt < 0 || startAt < trailerAt) return pdf;
    const QByteArray trailer = pdf.mid(trailerAt, startAt - trailerAt);
    const long long size = Number(trailer, "/Size"), info = Number(trailer, "/Info"), root = Number(trailer, "/Root");
    const long long previous = Number(pdf.mid(startAt), "startxref");
    if (size < 0 || info < 0 || root < 0 || previous < 0) return pdf;
    // The old dictionary's entries, the author added in front of them.
    const QByteArray head = QByteArray::number(info) + " 0 obj";
    // Finds the newest "7 0 obj" (for info 7) that starts a line before the trailer.
    const qsizetype objectAt = pdf.lastIndexOf("\n" + head, trailerAt);
    const qsizetype open = pdf.indexOf("<<", objectAt), close = pdf.indexOf("endobj", objectAt);
    if (objectAt < 0 || open < 0 || close < open) return pdf;
    // The entries between "<<" and the last ">>" before endobj; the author is written in front of
    // them.
    const QByteArray entries = pdf.mid(open + 2, pdf.lastIndexOf(">>", close) - open - 2);

    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    // The new object's byte offset, counted after any separating newline; the cross-reference
    // entry must give it.
    const long long offset = pdf.size() + update.size();
    update += head + "\n<<\n/Author " + HexText(author) + entries + ">>\nendobj\n";
    const long long xref = pdf.size() + update.size();
    // One subsection holding one object number. Each entry is 20 bytes: 10 digits of offset, a
    // space, generation 00000, a space, "n", a space and a newline.
    update += "xref\n" + QByteArray::number(info) + " 1\n" + QByteArray::number(offset).rightJustified(10, '0') +
              " 00000 n \ntrailer\n<<\n/Size " + QByteArray::number(size) + "\n/Info " + QByteArray::number(info) +
              " 0 R\n/Root " + QByteArray::number(root) + " 0 R\n/Prev " + QByteArray::number(previous) +
              "\n>>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf + update;
}
