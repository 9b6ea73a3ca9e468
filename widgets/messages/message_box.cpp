#include "widgets/messages/message_box.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <algorithm>
#include <vector>

#include "widgets/script/display_script.h"

namespace {

QMessageBox::Icon ToQt(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The program's texts end lines with "\r\n"; a label wants "\n". Shown in
// the display script, the user's parts (Typed) as they are.
QString Shown(const QString& text) { return DisplayText(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Room beside a box's caption for the title bar's icon and buttons.
constexpr int kTitleBarRoom = 160;

// A box whose texts are converted here already, and which the walk of every
// window as it is shown therefore leaves alone. It is at least as wide as
// its caption needs in the title bar: a short text ("已保存！") would
// otherwise make the window manager cut the caption short.
void Prepare(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    KeepAsTyped(&box);
    QFont title = box.font();
    title.setBold(true);
    const int width = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

class QtMessageBoxes : public MessageBoxes {
public:
    void Notice(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon) override {
        QMessageBox box(ToQt(icon), Shown(caption), Shown(text), QMessageBox::Ok, parent);
        Prepare(box);
        box.exec();
    }
    bool Ask(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
             bool defaultYes) override {
        QMessageBox box(ToQt(icon), Shown(caption), Shown(text), QMessageBox::Yes | QMessageBox::No, parent);
        Prepare(box);
        box.setDefaultButton(defaultYes ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    int Choose(QWidget* parent, const QString& text, const QString& caption, MessageIcon icon,
               const QStringList& buttons, int escape) override {
        QMessageBox box(ToQt(icon), Shown(caption), Shown(text), QMessageBox::NoButton, parent);
        std::vector<QPushButton*> pressed;
        // Action roles keep the buttons in the order given on every desktop.
        for (const QString& button : buttons) pressed.push_back(box.addButton(Shown(button), QMessageBox::ActionRole));
        Prepare(box);
        box.setDefaultButton(pressed.front());
        box.setEscapeButton(pressed.at(static_cast<std::size_t>(escape)));
        box.exec();
        const auto chosen = std::ranges::find(pressed, box.clickedButton());
        return chosen == pressed.end() ? escape : static_cast<int>(chosen - pressed.begin());
    }
};

MessageBoxes* current = nullptr;

}  // namespace

MessageBoxes& Messages() {
    static QtMessageBoxes qtBoxes;
    return current ? *current : qtBoxes;
}

MessageBoxesOverride::MessageBoxesOverride(MessageBoxes& boxes) : previous_(current) { current = &boxes; }

MessageBoxesOverride::~MessageBoxesOverride() { current = previous_; }
