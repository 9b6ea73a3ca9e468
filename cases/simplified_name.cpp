/*
 * Builds, on first use, a table from every two-byte GBK code to the code of its simplified
 * character, then rewrites a GBK name through it pair by pair. The constructor turns every
 * lead/trail pair into UTF-8 and sends them all to script::ToSimplified in one string, a character
 * per line. It then reads the answers back line by line in the same order.
 */
#include "cases/simplified_name.h"

#include <memory>
#include <vector>

#include "engine/base/gbk_codec.h"
#include "engine/script/display_script.h"

namespace {

// Lead bytes of two-byte GBK characters run from 0x81 to 0xFE; lower bytes are single-byte
// characters.
bool IsLeadByte(unsigned char b) { return b >= 0x81 && b != 0xFF; }

// For every two-byte GBK code, the code of its simplified character: 張 →
// 张, 發 → 发; the code itself where t2s leaves it (or makes of it what GBK
// cannot hold in one character).
class SimplifiedCodes {
public:
    SimplifiedCodes() : codes_(1 << 16) {
        std::vector<int> order;
        std::string characters;
        for (int lead = 0x81; lead <= 0xFE; ++lead)
            for (int trail = 0x40; trail <= 0xFE; ++trail) {
                // 0x7F is no GBK trail byte, so 126 lead bytes times 190 trail bytes are listed.
                if (trail == 0x7F) continue;
                order.push_back(lead << 8 | trail);
                characters += gbk::ToUtf8(std::string{static_cast<char>(lead), static_cast<char>(trail)}) + '\n';
            }
        // One call for all: a character per line.
        const std::string simplified = script::ToSimplified(characters);
        // Every code first maps to itself, so single bytes and pairs with no usable answer stay
        // unchanged.
        for (int code = 0; code < (1 << 16); ++code) codes_[code] = static_cast<uint16_t>(code);
        std::size_t at = 0;
        for (int code : order) {
            const std::size_t end = simplified.find('\n', at);
            // If there are fewer answer lines than pairs, the remaining codes keep their identity
            // entries.
            if (end == std::string::npos) return;
            const std::string gbk = gbk::FromUtf8(std::string_view(simplified).substr(at, end - at));
            // Only an answer that is exactly one two-byte GBK character is taken. Anything else
            // leaves the code as it was.
            if (gbk.size() == 2 && IsLeadByte(static_cast<unsigned char>(gbk[0])))
                codes_[code] = static_cast<uint16_t>(static_cast<unsigned char>(gbk[0]) << 8 |
                                                     static_cast<unsigned char>(gbk[1]));
            at = end + 1;
        }
    }

    std::string Simplified(std::string_view name) const {
        std::string out(name);
        // Stops before a lone last byte, so a lead byte without its trail is left as it is.
        for (std::size_t i = 0; i + 1 < out.size();) {
            const unsigned char lead = static_cast<unsigned char>(out[i]);
            if (!IsLeadByte(lead)) {
                ++i;
                continue;
            }
            const uint16_t code = codes_[lead << 8 | static_cast<unsigned char>(out[i + 1])];
            out[i] = static_cast<char>(code >> 8);
            out[i + 1] = static_cast<char>(code & 0xFF);
            i += 2;
        }
        return out;
    }

private:
    std::vector<uint16_t> codes_;
};

}  // namespace

std::string SimplifiedGbkName(std::string_view gbkName) {
    // A function-local static, so the table is built on the first call only.
    static const auto codes = std::make_unique<SimplifiedCodes>();
    return codes->Simplified(gbkName);
}
