// "择偶排行": the person of the 甲命 panel ranked against the case library
// in a window that stays open; each person chosen in its list comes into
// the 乙命 panel and the couple is computed as "测算" computes it.
#include "widgets/birth/BirthPanel.h"
#include "app/main/TFrmMain.h"
#include "app/case_dialogs/TFrmZeOu.h"

void TFrmMain::TmZeOuClick() {
    BirthData person;
    if (!panelA_->ReadPanel(person)) return;
    auto* ranking = new TFrmZeOu(programFolder_, person, this);
    connect(ranking, &TFrmZeOu::PartnerChosen, this, &TFrmMain::ComputeWithPartner);
    ranking->show();
}

void TFrmMain::ComputeWithPartner(int number, int side) {
    CaseRecord record{};
    if (!store_.ReadCase(number, record)) return;  // deleted meanwhile
    // The pair on screen is no saved case; an edited saved report is offered first.
    OfferSaveEdited();
    if (session_->Saved()) LeaveSavedCase();
    panelB_->ShowPerson(side == 0 ? record.a : record.b);
    BtnPaiClick();
}
