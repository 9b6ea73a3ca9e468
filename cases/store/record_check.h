// Whether the 1256 bytes of a slot can be a case at all. A slot of a file
// damaged on disk, overwritten by another program or made of noise holds
// fields no case can have: a date outside the calendar's range, a flag or
// sex byte other than 0 or 1, text that is not GBK. Such a slot is never
// shown as a case and never written over: the store skips it and says so.
#pragma once

#include <string>

// Empty when the slot may be a case (live or deleted); otherwise what is
// wrong with it, for a message ("日期超出范围").
std::string RecordDamage(const unsigned char* bytes);

inline bool RecordSound(const unsigned char* bytes) { return RecordDamage(bytes).empty(); }
