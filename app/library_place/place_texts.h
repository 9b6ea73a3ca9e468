// Texts that more than one piece of the library's place says.
#pragma once

#include <QString>

// Where a password can be kept so that a server never asks: libpq's own
// password file, which libpq reads only when no one but its owner may.
inline const QString kPgpassHint =
    QStringLiteral("要不再询问，可把密码写入 ~/.pgpass（一行“服务器:端口:数据库:用户:密码”，权限须为 0600）。");
