// A small button "查" beside the province and city combos that finds a
// birthplace by name: it opens a popup with a line and a list, typing part
// of a name (Chinese, or the English city name of a zone abroad) lists the
// matching places of every province, and choosing one tells the panel or
// dialog its province and city, which sets both combos. The button keeps
// the birth panels as narrow as they were.
#pragma once

#include <QStringList>
#include <QToolButton>
#include <string>
#include <vector>

#include "engine/zones/place_search.h"

class QFrame;
class QLineEdit;
class QListWidget;

class PlaceSearchButton : public QToolButton {
    Q_OBJECT
public:
    // placeFile: the path of dat/dili.ini.
    explicit PlaceSearchButton(std::string placeFile, QWidget* parent = nullptr);

    // Opens the popup with an empty line; the place file is read anew at
    // the first letter typed (the place editor may have changed it).
    void Open();
    // The line's text, as typed: the places offered are listed.
    void Query(const QString& text);
    // The places offered, as the list shows them.
    QStringList Offered() const;
    // The offered place in `row` chosen, as a double click on it does.
    void Choose(int row);

signals:
    void PlaceChosen(int province, int city);

protected:
    // Up and Down in the line move through the list.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildPopup();

    std::string placeFile_;
    std::vector<placesearch::Place> places_;
    bool placesRead_ = false;
    std::vector<const placesearch::Place*> offered_;
    QFrame* popup_;
    QLineEdit* line_;
    QListWidget* list_;
};
