// "择偶排行": the person of the 甲命 panel ranked against the case library
// in a window that stays open; each person chosen in its list comes into
// the 乙命 panel and the couple is computed as "测算" computes it.
#include "widgets/birth/BirthPanel.h"
#include "app/main/TFrmMain.h"
#include "app/case_dialogs/TFrmZeOu.h"
#include "app/library_place/library_places.h"

void TFrmMain::TmZeOuClick() {
    BirthData person;
    if (!panelA_->ReadPanel(person)) return;
    TFrmZeOu::LibraryOpener openLibrary;
    if (places_->OnServer()) openLibrary = [this] { return places_->OpenAnother(); };
    auto* ranking = new TFrmZeOu(programFolder_, person, this, std::move(openLibrary));
    connect(ranking, &TFrmZeOu::PartnerChosen, this, &TFrmMain::ComputeWithPartner);
    ranking->show();
}

void TFrmMain::ComputeWithPartner(int number, int side) {
    const LibraryResult<OpenedCase> stored = library_->Read(number);
    if (!stored) return;  // deleted meanwhile
    // The pair on screen is no saved case; an edited saved report is offered first.
    OfferSaveEdited();
    if (session_->Saved()) LeaveSavedCase();
    panelB_->ShowPerson(side == 0 ? stored->record.a : stored->record.b);
    BtnPaiClick();
}
