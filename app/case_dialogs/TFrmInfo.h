// "命例信息": edits the birth data and names of both persons of a saved
// case (the tabs 甲命 and 乙命 show one at a time) and its note, on a copy
// of its record. After OK the main window writes Record() back with
// MDataBase::WriteCase. A person's coordinates and place text keep their
// stored values unless another place abroad was chosen.
#pragma once

#include <QDialog>
#include <string>

#include "cases/store/case_record.h"
#include "engine/places/place_list.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabBar;
class PlaceSearchButton;
class UpDownButtons;

class TFrmInfo : public QDialog {
    Q_OBJECT
public:
    // programFolder: the folder holding dat/dili.ini; record: the case as
    // MDataBase::ReadCase gave it.
    TFrmInfo(const std::string& programFolder, const CaseRecord& record, QWidget* parent = nullptr);

    // The record with the user's changes (after OK).
    const CaseRecord& Record() const { return record_; }

    void cbodiZClick();     // a province chosen: its cities, the first selected
    void SelectPlace(int province, int city);  // a place found by name
    void BtnSaveClick();    // "保存"
    void BtnCloseClick();   // "关闭"

private:
    void BuildControls();
    void FormShow();
    // The person of the tab (0 甲命, 1 乙命) into the controls.
    void ShowPerson(int person);
    // Another tab chosen: the person shown is checked and kept first; when
    // a check fails the tab stays.
    void TabPersonChanged(int person);
    void UpDyearClick(int position);
    // The checks of "保存" before the note, and the birth data of the
    // person shown into the record.
    bool StoreBirthData();
    BirthData& Person(int person) { return person == 0 ? record_.a : record_.b; }

    std::string placeFile_;
    CaseRecord record_;
    places::CityChoice cities_;
    int person_ = 0;                           // the person shown
    int shownProvince_ = -1, shownCity_ = -1;  // the person's place as the record gave it

    QTabBar* TabPerson;
    QLineEdit* Edtname;
    QLineEdit* EdtYear;
    UpDownButtons* UpDyear;
    QComboBox* cbom;
    QComboBox* cbod;
    QComboBox* cbos;
    QComboBox* cbomin;
    QRadioButton* Rdogl;
    QRadioButton* Rdonl;
    QCheckBox* Chkrun;
    QRadioButton* Rdona;
    QRadioButton* Rdonv;
    QComboBox* cbodiZ;
    QComboBox* cbodiC;
    PlaceSearchButton* search_;
    QPlainTextEdit* Memo1;
};
