/*
 * A tool button that opens a Qt::Popup frame holding a line and a list. Open clears the line and
 * marks the places as unread. Query then reads the file at the first non-blank text, finds matches
 * for the simplified text and lists them in the display script with the first row current. Enter
 * in the line, or activating an item, calls Choose, which hides the popup and emits PlaceChosen.
 * An event filter on the line lets Up and Down move through the list while the focus stays in the
 * line.
 */
#include "widgets/birth/PlaceSearchButton.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "engine/base/ini_file.h"
#include "engine/script/display_script.h"
#include "widgets/script/display_script.h"
#include "widgets/screen/screen_fit.h"

namespace {

constexpr std::size_t kMostOffered = 50;

}  // namespace

PlaceSearchButton::PlaceSearchButton(std::string placeFile, QWidget* parent)
    : QToolButton(parent), placeFile_(std::move(placeFile)) {
    setText(QStringLiteral("查"));
    // Just wide enough for "查" plus 8 pixels.
    setFixedWidth(fontMetrics().horizontalAdvance(text()) + 8);
    setToolTip(QStringLiteral("按地名查找出生地：输入地名的一部分，海外地点也可输入英文名（如 york），选中即设定省份和城市"));
    BuildPopup();
    connect(this, &QToolButton::clicked, this, &PlaceSearchButton::Open);
}

void PlaceSearchButton::BuildPopup() {
    // The frame is owned by the button, and as a popup it closes on a click outside it.
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setObjectName(QStringLiteral("PlaceSearchPopup"));
    popup_->setFrameShape(QFrame::StyledPanel);
    line_ = new QLineEdit(popup_);
    line_->setObjectName(QStringLiteral("PlaceSearchLine"));
    line_->setPlaceholderText(QStringLiteral("地名，如 梁平、纽约、york"));
    // Key presses in the line go first to eventFilter below.
    line_->installEventFilter(this);
    list_ = new QListWidget(popup_);
    list_->setObjectName(QStringLiteral("PlaceSearchList"));
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(3);
    layout->addWidget(line_);
    layout->addWidget(list_);
    popup_->resize(240, 300);
    connect(line_, &QLineEdit::textEdited, this, &PlaceSearchButton::Query);
    // The current row is -1 when nothing is offered, and Choose ignores it.
    connect(line_, &QLineEdit::returnPressed, this, [this] { Choose(list_->currentRow()); });
    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Choose(list_->row(item)); });
}

void PlaceSearchButton::Open() {
    placesRead_ = false;
    line_->clear();
    // The file is not read for empty text, so at the first opening places_ is still empty.
    Query(QString());
    popup_->move(PopupPosition(*this, popup_->size()));
    popup_->show();
    line_->setFocus();
}

void PlaceSearchButton::Query(const QString& text) {
    // After an edit the line already holds the text and is left alone; a direct call puts the text
    // into the line.
    if (line_->text() != text) line_->setText(text);
    // Whitespace-only text does not trigger the read.
    if (!placesRead_ && !text.trimmed().isEmpty()) {
        // offered_ points into places_, so it is emptied before places_ is replaced.
        offered_.clear();
        places_ = placesearch::AllPlaces(IniDocument::Load(placeFile_));
        placesRead_ = true;
    }
    // The place names are simplified: a name typed in 繁體 is found too, and
    // the places are offered in the display script.
    offered_ = placesearch::Find(places_, script::ToSimplified(text.toStdString()), kMostOffered);
    list_->clear();
    for (const placesearch::Place* p : offered_) list_->addItem(DisplayText(QString::fromStdString(p->shown)));
    // The first match is made current so that Enter takes it.
    list_->setCurrentRow(offered_.empty() ? -1 : 0);
}

// Unlike the search box, these are the list's texts, already in the display script.
QStringList PlaceSearchButton::Offered() const {
    QStringList shown;
    for (int i = 0; i < list_->count(); ++i) shown << list_->item(i)->text();
    return shown;
}

void PlaceSearchButton::Choose(int row) {
    if (row < 0 || row >= static_cast<int>(offered_.size())) return;
    const placesearch::Place& place = *offered_[static_cast<std::size_t>(row)];
    popup_->hide();
    emit PlaceChosen(place.province, place.city);
}

bool PlaceSearchButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == line_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && list_->count() > 0) {
            const int step = key == Qt::Key_Down ? 1 : -1;
            // Up from row 0 gives -1, clamped to 0; Down on the last row stays there.
            list_->setCurrentRow(std::clamp(list_->currentRow() + step, 0, list_->count() - 1));
            // The key is consumed, so the line does not handle it.
            return true;
        }
    }
    return QToolButton::eventFilter(watched, event);
}
