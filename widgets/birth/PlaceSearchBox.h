// A line beside the province and city combos to find a birthplace by name:
// typing part of a name (Chinese, or the English city name of a zone abroad)
// offers the matching places of every province in a popup, and choosing one
// tells the panel or dialog its province and city, which sets both combos.
#pragma once

#include <QLineEdit>
#include <QStringList>
#include <string>
#include <vector>

#include "engine/zones/place_search.h"

class QCompleter;
class QStringListModel;

class PlaceSearchBox : public QLineEdit {
    Q_OBJECT
public:
    // placeFile: the path of dat/dili.ini.
    PlaceSearchBox(std::string placeFile, QWidget* parent = nullptr);

    // The places offered for the text typed so far, as the popup lists them.
    QStringList Offered() const;
    // The offered place in `row` chosen, as a click on it in the popup does.
    void Choose(int row);

signals:
    void PlaceChosen(int province, int city);

protected:
    // The place file is read again when the box gets the focus: the place
    // editor may have changed it.
    void focusInEvent(QFocusEvent* event) override;

private:
    void TextEdited(const QString& text);

    std::string placeFile_;
    std::vector<placesearch::Place> places_;
    bool placesRead_ = false;
    std::vector<const placesearch::Place*> offered_;
    QStringListModel* model_;
    QCompleter* completer_;
};
