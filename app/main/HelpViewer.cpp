#include "app/main/HelpViewer.h"

#include <QFile>
#include <QKeyEvent>
#include <QUrl>

#include "widgets/script/display_script.h"
#include "engine/base/file_util.h"
#include "richtext/plain_text.h"

HelpViewer::HelpViewer(const QString& path, QWidget* owner) : QTextBrowser(owner) {
    setObjectName(QStringLiteral("HelpViewer"));
    KeepAsTyped(this);  // the page and its title convert themselves
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setOpenExternalLinks(true);
    resize(760, 600);
    setSource(QUrl::fromLocalFile(path));
    ShowTitle();
    // The page (read anew through loadResource) follows a switch of script.
    connect(&ScriptSignals(), &DisplayScriptSignals::changed, this, [this] {
        reload();
        ShowTitle();
    });
}

// The page's own title, else "帮助"; in the display script like the page
// (the walk of the windows leaves the viewer to itself).
void HelpViewer::ShowTitle() {
    setWindowTitle(documentTitle().isEmpty() ? DisplayText(QStringLiteral("帮助")) : documentTitle());
}

HelpViewer* HelpViewer::Open(const QString& path, QWidget* owner) {
    HelpViewer* viewer = nullptr;
    // A closed window is on its way out; only an open one is reused.
    for (HelpViewer* child : owner->findChildren<HelpViewer*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->property("page").toString() == path) viewer = child;
    if (!viewer) {
        viewer = new HelpViewer(path, owner);
        viewer->setProperty("page", path);
    }
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

// The pages are GBK like every file of dat/ (or UTF-8); the browser would
// read them by their charset line, which not every Qt build understands.
QVariant HelpViewer::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::HtmlResource || !name.isLocalFile()) return QTextBrowser::loadResource(type, name);
    // A plain file only: a FIFO in its place is never waited on.
    std::string bytes;
    if (!fileutil::ReadAll(QFile::encodeName(name.toLocalFile()).toStdString(), bytes)) return {};
    return DisplayText(QString::fromStdString(richtext::DecodeTextFile(bytes)));
}

void HelpViewer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}
