// Printing of report pages: the report file's pages laid out one, two or four to a sheet,
// their rows set in proportional (or plain) fonts with the values placed at their alignment
// markers, box characters drawn as ruled lines and the referenced drawings in their boxes,
// sent to the print service of the platform.
#pragma once

#include <cstdint>
#include <string_view>

namespace durno {

// 0: proportional printing in Arial; 1: plain printing in Courier New. Either sets 80 columns.
void SetPrintFontMode(std::int32_t mode);
std::int32_t printFontMode();

// Deletes the three print fonts (made again when next needed).
void DeletePrintFonts();

}  // namespace durno
