// The component record file: results that must outlive the next calculation are parked,
// between the two passes of a run, in a direct-access file of 400-byte records (the run's
// temporary file of channel 53) under a slot number, as a rule the component number.
//
// A slot owns consecutive records, one per 100-word sub-record of CALCWORK or PRTREC; the
// first write to a slot fixes its records, in the order slots are first written. The slot
// directory lives in the run's state: every run starts with no slot written.
#pragma once

#include "frame/records.hpp"

namespace durno {

inline constexpr I64 kComponentRecordUnit = 53;
inline constexpr I64 kComponentRecordBytes = 400;  // one sub-record of 100 reals
inline constexpr I64 kHighestSlot = 300;
inline constexpr I64 kSubRecordsMoved = 6;         // at most six sub-records move per call

// DSKIO source codes of a write.
inline constexpr I64 kFromCalcwork = 1;
inline constexpr I64 kFromPrtrec = 3;

// operation 1 reads the slot into PRTREC; any other value writes it from the source
// (kFromCalcwork or kFromPrtrec; any other source writes nothing). count: the number of
// sub-records, read at the first write to the slot only. slot: 1-300; below 1 the call does
// nothing at all. status: 0 done; 1 when a read finds a slot nothing was written to (PRTREC
// words 1-500 are then 0, words 501-600 keep their values); also 1 for a slot above 300,
// which is refused with a trace line: a read of it finds nothing, as above, and a write moves
// nothing. A record that cannot be written or read back ends the run with a console line.
void DSKIO(I64 operation, I64 source, I64 count, I64 slot, I64& status);

}  // namespace durno
