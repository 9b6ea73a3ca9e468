// CRC-32 (the polynomial of zip and PNG) of a run of bytes: the checksum a
// library folder records for each of its files, so that a copy cut short or
// changed afterwards is told from the file that was written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace crc32 {

// Continues a running checksum (start with 0) over more bytes.
uint32_t Update(uint32_t crc, const void* bytes, std::size_t size);

inline uint32_t Of(std::string_view bytes) { return Update(0, bytes.data(), bytes.size()); }

}  // namespace crc32
