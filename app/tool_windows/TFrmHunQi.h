// "婚期择吉": the days of a date range on which the couple last computed may
// marry, ranked, in a sortable list with the count of the days the almanac
// allows and of those left for this couple above it. Clicking a day of the
// calendar beside the list (the listed days in bold green) tells why a day is
// not listed; double-clicking a
// listed day opens the perpetual calendar at it. The list can be exported as
// CSV (UTF-8 with BOM), printed or written as PDF. The window is modeless;
// opened again it shows the couple computed last.
#pragma once

#include <QDate>
#include <QDialog>

#include "engine/calendar/CYiDate.h"
#include "tools/wedding/dates.h"

class QCalendarWidget;
class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class QTextDocument;

class TFrmHunQi : public QDialog {
    Q_OBJECT
public:
    // The window `owner` has open, showing this couple, or a new one.
    static TFrmHunQi* Open(QWidget* owner, const wedding::Couple& couple, const QString& brideName,
                           const QString& groomName);

    explicit TFrmHunQi(QWidget* parent = nullptr);
    ~TFrmHunQi() override;

    // The couple, with the names as typed; the days are chosen anew.
    void SetCouple(const wedding::Couple& couple, const QString& brideName, const QString& groomName);
    // The range in the boxes (the days are chosen anew).
    void SetRange(const QDate& from, const QDate& to);
    const wedding::Choice& Days() const { return choice_; }

    void Choose();                       // the days of the range for the couple, shown
    void CalDaysClick(const QDate& day);  // why a day is (not) listed, and its row
    void GrdDaysDoubleClick(int row);     // the perpetual calendar at that day
    void BtnCsvClick();                   // "导出CSV"
    void BtnPrintClick();                 // "打印"
    void BtnPdfClick();                   // "导出PDF"

private:
    void BuildControls();
    void ShowDays();
    void ShowCouple();
    // The listed days in bold green on the calendar.
    void MarkListedDays();
    // The list as it is shown, with its count line, on pages.
    std::unique_ptr<QTextDocument> ListDocument();
    const wedding::Verdict* VerdictOf(const QDate& day) const;

    CYiDate cal_;
    wedding::Couple couple_{};
    QString names_[2];  // the bride's and the groom's, as typed
    wedding::Choice choice_;
    QString fault_;  // why the range in the boxes cannot be searched
    QDate clicked_;  // the day last clicked on the calendar

    QLabel* LblCouple;
    QDateEdit* DtpFrom;
    QDateEdit* DtpTo;
    QCheckBox* ChkWeekends;
    QCheckBox* ChkParents;
    QLabel* LblCount;
    QTableWidget* GrdDays;
    QCalendarWidget* CalDays;
    QLabel* LblWhy;
    QPushButton* BtnCsv;
    QPushButton* BtnPrint;
    QPushButton* BtnPdf;
};
