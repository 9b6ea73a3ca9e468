/*
 * Splits one COPY text line into fields in place: each escape shrinks to one byte, so the write
 * pointer never runs ahead of the read pointer, and the field views point into the rewritten front
 * of the line.
 */
#include "cases/office/copy_text.h"

namespace office {

namespace {

// The character a backslash and this letter stand for.
char Escaped(char c) {
    switch (c) {
    case 't': return '\t';
    case 'n': return '\n';
    case 'r': return '\r';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'v': return '\v';
    default: return c;
    }
}

}  // namespace

bool SplitCopyLine(std::string& line, std::string_view* fields, int count) {
    char* out = line.data();
    const char* in = line.data();
    const char* end = in + line.size();
    int field = 0;
    char* start = out;
    for (; in < end; ++in) {
        if (*in == '\t') {
            if (field == count - 1) return false;
            fields[field++] = {start, static_cast<std::size_t>(out - start)};
            start = out;
            continue;
        }
        *out++ = *in == '\\' && in + 1 < end ? Escaped(*++in) : *in;
    }
    fields[field++] = {start, static_cast<std::size_t>(out - start)};
    return field == count;
}

}  // namespace office
