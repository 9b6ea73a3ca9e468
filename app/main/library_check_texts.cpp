/*
 * Turns the store's damage report and import checks into message text. Each name list goes through
 * Listed, which caps it at kShown entries and adds a total when there are more. Lines are joined
 * with "\r\n".
 */
#include "app/main/library_check_texts.h"

#include "widgets/script/display_script.h"

namespace {

constexpr int kShown = 10;

// The names of a list, at most kShown of them, one a line.
QString Listed(const std::vector<std::string>& names) {
    QString text;
    // For 13 names this gives ten indented lines, then "……共13个".
    for (int i = 0; i < static_cast<int>(names.size()) && i < kShown; ++i)
        text += QStringLiteral("\r\n  ") + Typed(QString::fromStdString(names[static_cast<std::size_t>(i)]));
    if (static_cast<int>(names.size()) > kShown)
        text += QStringLiteral("\r\n  ……共%1个").arg(names.size());
    return text;
}

}  // namespace

QString DamageNotice(const StoreDamage& damage) {
    // Only the damaged lines decide emptiness, so a nonzero record count with no lines still gives
    // an empty string.
    if (damage.lines.empty()) return {};
    const QString head = damage.records > 0
                             ? QStringLiteral("命例库有%1个损坏的记录，已跳过；原文件未改动").arg(damage.records)
                             : QStringLiteral("命例库有损坏的文件，已跳过；原文件未改动");
    return head + Listed(damage.lines);
}

QString ImportSourceProblem(const ImportCheck& check) {
    QString text;
    if (check.status == TransferStatus::Unfinished)
        text = QStringLiteral("所选的历史记录是中途中断的导出或备份，或其文件与记录不符，不能导入。");
    else
        text = QStringLiteral("所选的历史记录不完整。");
    if (!check.missing.empty()) text += QStringLiteral("\r\n缺少的命稿：") + Listed(check.missing);
    if (!check.damaged.empty()) text += QStringLiteral("\r\n与记录不符的文件：") + Listed(check.damaged);
    if (!check.leftOut.empty()) text += QStringLiteral("\r\n不是普通文件、不会导入的：") + Listed(check.leftOut);
    return text;
}

QString LeftOutLine(const ImportCheck& check) {
    // Missing and left-out names are merged into one list, so the ten-name cap covers both
    // together; damaged files are not included.
    std::vector<std::string> names = check.missing;
    names.insert(names.end(), check.leftOut.begin(), check.leftOut.end());
    return names.empty() ? QString() : QStringLiteral("\r\n未导入：") + Listed(names);
}
