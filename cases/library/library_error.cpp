/*
 * Builds the user's message for a LibraryFailure in Chinese, with the detail passed through
 * `typed` first when the caller gives one.
 */
#include "cases/library/library_error.h"

std::string FailureText(const LibraryFailure& failure, const std::function<std::string(const std::string&)>& typed) {
    const std::string d = typed ? typed(failure.detail) : failure.detail;
    switch (failure.error) {
        case LibraryError::Io: return "无法写入文件" + d + "，修改没有保存。";
        case LibraryError::Busy: return "历史记录正由" + d + "修改，请稍后再试。修改没有保存。";
        case LibraryError::Replaced: return "历史记录已被其他程序替换或清除，修改没有保存。请重启软件。";
        case LibraryError::ReadOnly: return "命例库只能读取，修改没有保存。";
        case LibraryError::Missing: return "命例库中已没有此命例（可能已被其他电脑删除）。";
        case LibraryError::ChangedElsewhere: return "此命例已被其他电脑修改";
        case LibraryError::Unopenable: return "无法打开命例库：" + d;
        case LibraryError::PasswordNeeded: return "命例库服务器要求输入密码。";
        case LibraryError::NotGbk: return "含有GBK无法保存的字符：" + d;
        // These four failures carry the whole message in their detail, so the detail, marked when
        // asked, is returned as it stands.
        case LibraryError::Unreachable:
        case LibraryError::LoginRefused:
        case LibraryError::SchemaRefused:
        case LibraryError::Lost: return d;
    }
    // Reached only for a value outside the enumerators; the detail then stands alone.
    return d;
}
