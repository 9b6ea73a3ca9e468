// Qt's PDF writer gives a file its title, creator and creation date but no
// author. The author is added as PDF readers expect it: an update appended
// to the file (a new version of the document information dictionary, with
// its cross-reference section), the bytes Qt wrote left as they are.
#pragma once

#include <QByteArray>
#include <QString>

// The PDF with `author` in its document information; the PDF unchanged when
// its trailer cannot be read.
QByteArray WithPdfAuthor(const QByteArray& pdf, const QString& author);
