/*
 * Converts the program's simplified widget texts into the script held in `current` and keeps each
 * original, so every later conversion starts from it. ShowFilter walks a window when it is shown,
 * and SetDisplayScript walks every top-level window at a switch. Each converted text stores its
 * source and shown text, in object properties or item roles, and Next compares the present text
 * with the stored shown one to tell whether code has replaced it since.
 */
#include "widgets/script/display_script.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include "widgets/script/qt_translation.h"

namespace {

// Changed only by SetDisplayScript; while it is Hans, Converted returns texts unchanged.
script::Script current = script::Script::Hans;

// Typed() wraps the user's part of a text in Unicode's first-strong and
// pop isolates, which DisplayText takes away again.
constexpr QChar kTypedOpen(0x2068);
constexpr QChar kTypedClose(0x2069);

// Property names: a typed mark read by IsTyped, a memo whose text the program sets (converted even
// if editable), the kept texts passed to conversion, and a combo box whose model is already
// connected.
constexpr const char* kTypedProperty = "marivoTyped";
constexpr const char* kProgramTextProperty = "marivoProgramText";  // an editable memo that shows results
constexpr const char* kKeptProperty = "marivoKept";
constexpr const char* kHookedProperty = "marivoHooked";
// Where an item keeps its simplified text and the text it shows.
constexpr int kSourceRole = Qt::UserRole + 0x5343;
constexpr int kShownRole = kSourceRole + 1;

// Short texts (labels, items, menu entries) come back often: converted once.
QHash<QString, QString>& Cache() {
    // Cleared by SetDisplayScript, because its entries belong to the script that was current when
    // they were stored.
    static QHash<QString, QString> cache;
    return cache;
}

bool Ascii(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

QString Converted(const QString& simplified, const QStringList& kept) {
    if (current == script::Script::Hans || Ascii(simplified)) return simplified;
    // Only texts of at most 64 UTF-16 units with no kept list are cached, so the simplified text
    // alone decides the result; other texts go through script::ConvertKeeping each time.
    const bool cached = kept.isEmpty() && simplified.size() <= 64;
    if (cached)
        if (auto it = Cache().constFind(simplified); it != Cache().constEnd()) return *it;
    std::vector<std::string> keptUtf8;
    for (const QString& k : kept) keptUtf8.push_back(k.toStdString());
    const QString text =
        QString::fromStdString(script::ConvertKeeping(simplified.toStdString(), current, keptUtf8));
    if (cached) {
        // Past 20000 entries the whole cache is dropped, which bounds its size.
        if (Cache().size() > 20000) Cache().clear();
        Cache().insert(simplified, text);
    }
    return text;
}

bool IsTyped(const QObject* object) { return object->property(kTypedProperty).toBool(); }

// The text to show instead of `now`, given the source and the shown text
// stored the last time (invalid when none): the stored source while the text
// is still the one shown then, else `now` as the new source. The stored pair
// is updated; nothing is stored for a text that needs no conversion.
QString Next(const QString& now, QVariant& source, QVariant& shown, const QStringList& kept = {}) {
    // Example: a label set to 简体 shows 簡體 after a switch to traditional, storing source 简体 and
    // shown 簡體. At the switch back its text equals the shown one, so 简体 is converted again, not
    // 簡體. Had code set 新 in between, 新 would become the source.
    const bool unchanged = shown.isValid() && shown.toString() == now;
    const QString simplified = unchanged ? source.toString() : now;
    const QString text = DisplayText(simplified, kept);
    // With no pair stored and nothing changed by conversion, nothing is stored and the caller
    // leaves the text alone.
    if (text == simplified && !unchanged && !shown.isValid()) return now;
    source = simplified;
    shown = text;
    return text;
}

// One text of an object, its source and shown text kept in two properties
// named after it.
template <typename Set>
void ConvertText(QObject* object, const char* slot, const QString& now, Set set) {
    // An empty text that was never converted is skipped; one with a stored pair still goes through
    // Next, so a cleared text replaces its source.
    if (now.isEmpty() && !object->property(QByteArray("marivoShown_") + slot).isValid()) return;
    const QByteArray sourceName = QByteArray("marivoSource_") + slot, shownName = QByteArray("marivoShown_") + slot;
    QVariant source = object->property(sourceName), shown = object->property(shownName);
    const bool stored = shown.isValid();
    const QString text = Next(now, source, shown, object->property(kKeptProperty).toStringList());
    if (text != now) set(text);
    // The pair is written back only when it existed or Next created one, so widgets whose texts
    // never needed conversion get no properties.
    if (stored || shown.isValid()) {
        object->setProperty(sourceName, source);
        object->setProperty(shownName, shown);
    }
}

// Item texts: the source and shown text in two data roles of the item.
template <typename Get, typename Set>
void ConvertItem(const QString& now, Get data, Set set) {
    QVariant source = data(kSourceRole), shown = data(kShownRole);
    const bool stored = shown.isValid();
    const QString text = Next(now, source, shown);
    // Items take no kept texts; as in ConvertText, an item with no pair that needs no change is
    // not written to.
    if (text == now && !stored && !shown.isValid()) return;
    set(text, source, shown);
}

void ConvertComboItem(QComboBox* box, int i) {
    ConvertItem(box->itemText(i), [&](int role) { return box->itemData(i, role); },
                [&](const QString& text, const QVariant& source, const QVariant& shown) {
                    box->setItemData(i, source, kSourceRole);
                    box->setItemData(i, shown, kShownRole);
                    box->setItemText(i, text);
                });
}

template <typename Item>
void ConvertCell(Item* item) {
    // List and table slots without an item (empty cells, headers never set) come in as null.
    if (!item) return;
    ConvertItem(item->text(), [&](int role) { return item->data(role); },
                [&](const QString& text, const QVariant& source, const QVariant& shown) {
                    item->setData(kSourceRole, source);
                    item->setData(kShownRole, shown);
                    item->setText(text);
                });
}

void ConvertTreeItem(QTreeWidgetItem* item) {
    for (int column = 0; column < item->columnCount(); ++column)
        ConvertItem(item->text(column), [&](int role) { return item->data(column, role); },
                    [&](const QString& text, const QVariant& source, const QVariant& shown) {
                        item->setData(column, kSourceRole, source);
                        item->setData(column, kShownRole, shown);
                        item->setText(column, text);
                    });
    for (int i = 0; i < item->childCount(); ++i) ConvertTreeItem(item->child(i));
}

void ConvertCombo(QComboBox* box) {
    if (box->isEditable()) return;  // its items are what the user may type
    for (int i = 0; i < box->count(); ++i) ConvertComboItem(box, i);
    // Items added later (the cities of another province) are converted as they come.
    if (!box->property(kHookedProperty).toBool()) {
        // Marked before connecting, so later walks add no second connection; the lambda checks the
        // typed mark and editability at each insertion, since either may be set after the hook.
        box->setProperty(kHookedProperty, true);
        QObject::connect(box->model(), &QAbstractItemModel::rowsInserted, box, [box](const QModelIndex&, int first, int last) {
            if (IsTyped(box) || box->isEditable()) return;
            for (int i = first; i <= last; ++i) ConvertComboItem(box, i);
        });
    }
}

void ConvertActions(QWidget* widget) {
    for (QAction* action : widget->actions())
        if (!IsTyped(action)) ConvertText(action, "text", action->text(), [action](const QString& t) { action->setText(t); });
}

void ConvertWidget(QWidget* w) {
    if (w->isWindow())
        ConvertText(w, "windowTitle", w->windowTitle(), [w](const QString& t) { w->setWindowTitle(t); });
    ConvertText(w, "toolTip", w->toolTip(), [w](const QString& t) { w->setToolTip(t); });
    ConvertActions(w);
    // Only the first matching kind is converted. Line and rich text edits get only their
    // placeholders converted, because their text is the user's.
    if (auto* label = qobject_cast<QLabel*>(w)) {
        ConvertText(w, "text", label->text(), [label](const QString& t) { label->setText(t); });
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        ConvertText(w, "text", button->text(), [button](const QString& t) { button->setText(t); });
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        ConvertText(w, "title", group->title(), [group](const QString& t) { group->setTitle(t); });
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        ConvertText(w, "placeholder", line->placeholderText(), [line](const QString& t) { line->setPlaceholderText(t); });
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        ConvertText(w, "placeholder", memo->placeholderText(), [memo](const QString& t) { memo->setPlaceholderText(t); });
        // An editable memo's text is converted only once ShowProgramText has marked it as the
        // program's.
        if (memo->isReadOnly() || memo->property(kProgramTextProperty).toBool())
            ConvertText(memo, "plainText", memo->toPlainText(), [memo](const QString& t) { memo->setPlainText(t); });
    } else if (auto* edit = qobject_cast<QTextEdit*>(w)) {
        ConvertText(w, "placeholder", edit->placeholderText(), [edit](const QString& t) { edit->setPlaceholderText(t); });
    } else if (auto* box = qobject_cast<QComboBox*>(w)) {
        ConvertCombo(box);
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            ConvertText(tabs->widget(i), "tabText", tabs->tabText(i), [tabs, i](const QString& t) { tabs->setTabText(i, t); });
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i) ConvertCell(list->item(i));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        ConvertTreeItem(tree->headerItem());
        for (int i = 0; i < tree->topLevelItemCount(); ++i) ConvertTreeItem(tree->topLevelItem(i));
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int c = 0; c < table->columnCount(); ++c) ConvertCell(table->horizontalHeaderItem(c));
        for (int r = 0; r < table->rowCount(); ++r) {
            ConvertCell(table->verticalHeaderItem(r));
            for (int c = 0; c < table->columnCount(); ++c) ConvertCell(table->item(r, c));
        }
    }
}

// Application-wide filter: each Show event of a window starts a walk of it. A second walk converts
// nothing twice, since Next recognises texts it stored. The event is always passed on.
class ShowFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) ApplyDisplayScript(widget);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

script::Script DisplayScript() { return current; }

bool SetDisplayScript(script::Script script, QString* error) {
    std::string reason;
    if (!script::Ready(script, &reason)) {
        if (error) *error = QString::fromStdString(reason);
        return false;
    }
    if (script == current) return true;
    current = script;
    // The cache and Qt's translation change first, then every top-level window is walked, and the
    // signal comes last, so its receivers see the new script. Any script but Hans loads the
    // traditional translation, and its result does not stop the switch.
    Cache().clear();
    InstallQtChineseTranslation(QtTranslationsFolder(), script != script::Script::Hans);
    for (QWidget* window : QApplication::topLevelWidgets()) ApplyDisplayScript(window);
    emit ScriptSignals().changed();
    return true;
}

// Example: 删除 + Typed(书) + 吗 is split at the isolate marks; 删除 and 吗 are converted, 书 is copied,
// and the marks are dropped, even while Hans is current.
QString DisplayText(const QString& simplified, const QStringList& kept) {
    if (!simplified.contains(kTypedOpen)) return Converted(simplified, kept);
    QString out;
    qsizetype at = 0;
    for (qsizetype open; (open = simplified.indexOf(kTypedOpen, at)) >= 0;) {
        const qsizetype close = simplified.indexOf(kTypedClose, open + 1);
        // An open mark with no close ends the loop; the rest from that mark on is converted with
        // its open marks removed.
        if (close < 0) break;
        out += Converted(simplified.mid(at, open - at), kept);
        out += simplified.mid(open + 1, close - open - 1);
        at = close + 1;
    }
    out += Converted(simplified.mid(at).remove(kTypedOpen), kept);
    return out;
}

QString Typed(const QString& userText) { return kTypedOpen + userText + kTypedClose; }

DisplayScriptSignals& ScriptSignals() {
    static DisplayScriptSignals notifier;
    return notifier;
}

void ApplyDisplayScript(QWidget* root) {
    // A typed widget ends the walk, so nothing below it is converted either.
    if (!root || IsTyped(root)) return;
    ConvertWidget(root);
    for (QObject* child : root->children())
        if (child->isWidgetType()) ApplyDisplayScript(static_cast<QWidget*>(child));
}

void ShowProgramText(QWidget* widget, const QString& simplified, const QStringList& kept) {
    // Stored before ConvertWidget reads it, and kept for every later walk of the widget's texts.
    widget->setProperty(kKeptProperty, kept);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(simplified);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(simplified);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
        memo->setProperty(kProgramTextProperty, true);
        memo->setPlainText(simplified);
    }
    // A text unlike the stored shown one is taken by Next as the new source and converted now.
    ConvertWidget(widget);
}

void KeepAsTyped(QObject* widgetOrAction) { widgetOrAction->setProperty(kTypedProperty, true); }

void InstallDisplayScriptFilter(QApplication& app) { app.installEventFilter(new ShowFilter(&app)); }
