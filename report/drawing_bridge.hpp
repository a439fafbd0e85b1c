// The engine's bridge entries of the drawing services: the calculation side hands its
// blank-padded names; each entry cuts them at 80 characters, ends them with a zero byte and
// calls one service. (They stand here rather than with the rest of the bridge in frame/,
// because the services belong to the report layer above it.)
#pragma once

#include <string_view>

#include "frame/records.hpp"

namespace durno {

// Turns the text drawing file <job folder><name> into a binary drawing file beside it.
void CNVDRW(std::string_view drawingName);
// Records a drawing of the job folder into a placeable metafile file of the job folder, the
// recording's window width by height.
void EXPDRW(std::string_view drawingName, std::string_view metafileName, I64 width, I64 height);

}  // namespace durno
