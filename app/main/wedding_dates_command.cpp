// "婚期择吉" (the menu "辅助工具(&T)" and the report view's popup): the
// wedding days of the couple computed last, in their own window.
#include "app/main/TFrmMain.h"
#include "app/tool_windows/TFrmHunQi.h"
#include "engine/base/gbk_codec.h"
#include "report/CBaZiEx.h"
#include "widgets/messages/message_box.h"

// No overview here: the first line of code has no number.
void TFrmMain::TmHunQiClick() {
    const QString caption = QStringLiteral("婚期择吉");
    // Without a computed chart, LastCouple has nothing to offer, so the command stops here.
    if (!chartReady) {
        Messages().Notice(this, QStringLiteral("请先排一个正确的盘"), caption, MessageIcon::Information);
        return;
    }
    const Couple& charted = engine_->LastCouple();
    wedding::Person persons[2];
    for (int k = 0; k < 2; ++k)
        persons[k] = wedding::PersonOf(charted.charts[k].data, charted.charts[k].birth.male != 0);
    // CoupleOf gives no couple when both persons have the same sex, and kOneSexCouple then
    // explains why.
    const auto couple = wedding::CoupleOf(persons[0], persons[1]);
    if (!couple) {
        Messages().Notice(this, QString::fromUtf8(wedding::kOneSexCouple), caption, MessageIcon::Information);
        return;
    }
    // Index of the woman: with 甲命 male, bride is 1 and the groom is 0. Her name is passed first.
    const int bride = persons[0].male ? 1 : 0;
    const auto name = [&charted](int k) {
        return QString::fromStdString(gbk::ReadField(charted.charts[k].birth.name));
    };
    TFrmHunQi::Open(this, *couple, name(bride), name(1 - bride));
}
