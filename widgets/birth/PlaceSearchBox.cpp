/*
 * A line edit that finds a birthplace by name. Each edit runs TextEdited, which reads every place
 * from the place file at most once per focus, filters them with placesearch::Find and puts the
 * matching names into the string-list model that the completer shows unfiltered. Choosing a row,
 * by a click in the popup or Enter for the first row, writes its name into the box and emits
 * PlaceChosen with the province and city.
 */
#include "widgets/birth/PlaceSearchBox.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QStringListModel>

#include "engine/base/ini_file.h"

namespace {

// Passed to placesearch::Find as its limit, so the popup lists at most 50 names.
constexpr std::size_t kMostOffered = 50;

}  // namespace

PlaceSearchBox::PlaceSearchBox(std::string placeFile, QWidget* parent)
    : QLineEdit(parent), placeFile_(std::move(placeFile)), model_(new QStringListModel(this)),
      completer_(new QCompleter(model_, this)) {
    setPlaceholderText(QStringLiteral("查找地名"));
    setToolTip(QStringLiteral("输入地名的一部分，海外地点也可输入英文名（如 york），选中即设定省份和城市"));
    // The box filters the places itself; the completer only shows them.
    completer_->setWidget(this);
    completer_->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer_->setMaxVisibleItems(16);
    connect(completer_, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            [this](const QModelIndex& index) { Choose(index.row()); });
    connect(this, &QLineEdit::textEdited, this, &PlaceSearchBox::TextEdited);
    connect(this, &QLineEdit::returnPressed, this, [this] {
        // Enter takes the first place offered; with nothing offered it does nothing.
        if (!offered_.empty()) Choose(0);
    });
}

QStringList PlaceSearchBox::Offered() const { return model_->stringList(); }

void PlaceSearchBox::Choose(int row) {
    // A row outside the offered places, such as -1, is ignored.
    if (row < 0 || row >= static_cast<int>(offered_.size())) return;
    const placesearch::Place place = *offered_[static_cast<std::size_t>(row)];
    completer_->popup()->hide();
    setText(QString::fromStdString(place.shown));
    emit PlaceChosen(place.province, place.city);
}

void PlaceSearchBox::focusInEvent(QFocusEvent* event) {
    // Back from the popup the places stay; the user may be choosing one.
    if (event->reason() != Qt::PopupFocusReason) placesRead_ = false;
    QLineEdit::focusInEvent(event);
}

void PlaceSearchBox::TextEdited(const QString& text) {
    if (!placesRead_) {
        // offered_ points into places_, so it is emptied before places_ is replaced.
        offered_.clear();
        places_ = placesearch::AllPlaces(IniDocument::Load(placeFile_));
        placesRead_ = true;
    }
    offered_ = placesearch::Find(places_, text.toStdString(), kMostOffered);
    QStringList shown;
    for (const placesearch::Place* p : offered_) shown << QString::fromStdString(p->shown);
    model_->setStringList(shown);
    // In unfiltered mode complete() shows the whole model, which is the list just found.
    if (shown.isEmpty())
        completer_->popup()->hide();
    else
        completer_->complete();
}
