// The loaded-drawing table: the pictures a page shows in frames of character cells, loaded
// from the drawing references of a text. A run never loads one: the block writer only frees
// the (empty) table at each printed block.
#pragma once

#include <cstdint>
#include <string_view>

namespace durno {

// Frees every entry in use and sets the count to 0.
void FreeLoadedDrawings();
// The number of entries in use.
std::int32_t loadedDrawingCount();

// Loads the drawing references of a text into the table (screen forms only; not built yet:
// it records the call and loads nothing).
void LoadDrawingReferences(std::string_view text);

}  // namespace durno
