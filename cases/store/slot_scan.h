// Walking over the stored slots of the case files in record order, for the
// search, the listings, the case tree and finding a deleted slot to reuse.
// The files are read in large blocks mapped into memory, so a store of a
// million cases is scanned in a few hundredths of a second once it is in the
// page cache.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Called with a slot number and its 1256 bytes (valid during the call only);
// returns false to stop.
using SlotVisitor = std::function<bool(int32_t slot, const unsigned char* bytes)>;

// Visits slots first … end − 1 of the files named by prefix (see
// DataFilePath). Slots that no file holds in full (a missing or cut-off data
// file) are passed over; the scan goes on with the next file.
void ScanSlots(const std::string& prefix, int32_t first, int32_t end, const SlotVisitor& visit);
