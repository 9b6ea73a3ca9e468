// The words the main window uses for what the case store found wrong: a
// damaged library after opening it, and an import source that is cut off,
// incomplete or holds entries that are not plain files.
#pragma once

#include <QString>

#include "cases/MDataBase.h"

// "命例库有N个损坏的记录，已跳过；原文件未改动" and what was found; empty
// when nothing is damaged.
QString DamageNotice(const StoreDamage& damage);

// Why an import source is refused (Unfinished) or what it lacks (Partial):
// the files, named.
QString ImportSourceProblem(const ImportCheck& check);

// "未导入：…" for what a Partial import left out; empty when nothing was.
QString LeftOutLine(const ImportCheck& check);
