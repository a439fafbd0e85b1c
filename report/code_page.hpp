// Code-page conversion of texts that leave the engine: the language files and the engine's
// texts are in the DOS code page 437 (OEM); the host reads Windows code page 1252 (ANSI).
#pragma once

#include <span>
#include <string>

namespace durno {

// The CP1252 byte of a CP437 byte. Bytes 0-127 stay; letters, signs and symbols that CP1252
// holds map to it; the rest (box drawing, shades, Greek and mathematical signs) map to the
// nearest plain character ('|', '-', '=', '+', '#', a Latin letter or sign).
unsigned char oemToAnsi(unsigned char oem);

// Converts a text in place.
void oemToAnsi(std::span<char> text);
inline void oemToAnsi(std::string& text) { oemToAnsi(std::span<char>(text.data(), text.size())); }

}  // namespace durno
