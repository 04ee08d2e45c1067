#include "shell/rotate_left.h"

std::string RotateLeft(std::string& text) {
    if (text.empty()) return text;
    // Move a whole UTF-8 character, never a part of one.
    size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) ++n;
    text = text.substr(n) + text.substr(0, n);
    return text;
}
