#include "core/codec.h"

namespace {

// Characters of the bytes 0x80 to 0x9F; the undefined ones map to themselves.
constexpr char32_t kHighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// The code point of the UTF-8 sequence at s[i], moving i past it; false, with
// i past the first byte, when no valid sequence begins there.
bool nextCodePoint(const std::string& s, std::size_t& i, char32_t& out) {
    const unsigned char lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) {
        out = lead;
        return true;
    }
    int more = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        min = 0x80;
        out = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        min = 0x800;
        out = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        min = 0x10000;
        out = lead & 0x07;
    } else {
        return false;
    }
    std::size_t j = i;
    for (int k = 0; k < more; ++k, ++j) {
        if (j >= s.size()) return false;
        const unsigned char c = static_cast<unsigned char>(s[j]);
        if ((c & 0xC0) != 0x80) return false;
        out = (out << 6) | (c & 0x3F);
    }
    if (out < min || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF)) return false;
    i = j;
    return true;
}

}  // namespace

unsigned char encodeCodePoint(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kHighTable[i] == c) return static_cast<unsigned char>(0x80 + i);
    }
    return kUnmappableByte;
}

char32_t decodeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F) return kHighTable[b - 0x80];
    return b;
}

std::string bytesFromUtf8(const char* utf8) {
    const std::string s(utf8);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t c = 0;
        out.push_back(
            static_cast<char>(nextCodePoint(s, i, c) ? encodeCodePoint(c) : kUnmappableByte));
    }
    return out;
}
