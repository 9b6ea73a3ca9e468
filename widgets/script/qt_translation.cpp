#include "widgets/script/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <locale.h>

namespace {

constexpr const char* kChineseLocale = "zh_CN.UTF-8";

// Texts that Qt 6 asks for under a context of its own while the shipped
// translation still files them under the context they had before: the file
// dialog's kinds of file ("Folder", "File Folder") are asked for as
// QAbstractFileIconProvider's and translated as QFileDialog's.
class MovedContexts : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
        const QString translated = QCoreApplication::translate("QFileDialog", source, disambiguation, n);
        return translated == QLatin1StringView(source) ? QString() : translated;
    }
};

}  // namespace

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool InstallQtChineseTranslation(const QString& folder, bool traditional) {
    // One translation at a time: a switch of script replaces the one before.
    static QTranslator* installed = nullptr;
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString name = traditional ? QStringLiteral("qtbase_zh_TW") : QStringLiteral("qtbase_zh_CN");
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator)) {
        if (installed) {
            QCoreApplication::removeTranslator(installed);
            delete installed;
        }
        installed = translator;
        static const bool moved = QCoreApplication::installTranslator(new MovedContexts(QCoreApplication::instance()));
        Q_UNUSED(moved);
        return true;
    }
    delete translator;
    return false;
}

bool ChineseLocaleInstalled() {
    const locale_t chinese = newlocale(LC_TIME_MASK, kChineseLocale, locale_t(nullptr));
    if (chinese) freelocale(chinese);
    return chinese != locale_t(nullptr);
}

void UseChineseLocale() {
    // A locale the C library does not have would leave the whole program
    // in the "C" locale (window titles, input methods): then Qt's dialogs
    // keep the user's own. Qt reads the environment at its first look at
    // any locale, so this comes first.
    if (ChineseLocaleInstalled()) {
        // LC_ALL would outrank LC_TIME; as LANG it still stands for the rest.
        if (!qEnvironmentVariableIsEmpty("LC_ALL")) {
            qputenv("LANG", qgetenv("LC_ALL"));
            qunsetenv("LC_ALL");
        }
        qputenv("LC_TIME", kChineseLocale);
    }
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}
