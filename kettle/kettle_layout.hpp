// The components, records and words the kettle routines read and write beside the shared
// layouts of frame/layout and shells/component_record.hpp.
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/records.hpp"

namespace durno::KettleCells {

// Part input records: the port cylinder (component 1) is cylinder record 1; the cone's record
// (coneinp) has the same layout (ShellInput of frame/layout/part_input.hpp).
inline constexpr std::size_t kPortShellRecord = 1;

}  // namespace durno::KettleCells

// The thickness loop of one head, cover or cone (KETTCMP). Its CMPTAB cells are named in
// frame/layout/cmptab.hpp and frame/layout/components.hpp; here the values it compares them with
// and its CALCWORK words.
namespace durno::KettleLoop {
inline constexpr Real kFlatFactorType = 34.0f;
inline constexpr Real kTypeCodeFive = 5.0f;
inline constexpr Real kDepthTableSubtype = 14.0f;

// CALCWORK words of the loop beyond the ComponentRecord (1-50) and the ExtPressRecord (51-120).
inline constexpr std::size_t kWordRequiredJoint = 12;
inline constexpr std::size_t kWordDepthCheck = 28;
inline constexpr std::size_t kWordAllowance43 = 43;
inline constexpr std::size_t kWordNetRequired = 44;
inline constexpr std::size_t kWordExternal = 50;     // thickness external pressure requires
inline constexpr std::size_t kWordEpLength = 57;     // ExtPressRecord word 7
inline constexpr std::size_t kWordEpAllowance = 68;  // ExtPressRecord word 18: the forming allowance
inline constexpr std::size_t kWordEpThickness = 98;  // ExtPressRecord word 48
inline constexpr std::size_t kWordEpLengthOut = 99;  // ExtPressRecord word 49
inline constexpr std::size_t kWordAllowance114 = 114;
inline constexpr std::size_t kWordEnteredThickness = 118;
inline constexpr std::size_t kWordLength = 121;      // cone length or head depth
inline constexpr std::size_t kWordKeptFirst = 122;   // words 122-124 survive every clearing
inline constexpr std::size_t kWordsKept = 3;
inline constexpr std::size_t kSavedRecords = 5;
inline constexpr int kCycleLimit = 50;               // design cycles before the loop gives up
}  // namespace durno::KettleLoop

// The kettle shell routine (KETT): the saved records it writes.
namespace durno::KettleShell {
inline constexpr std::size_t kRequiredWord = 3;       // saved record word 3: required thickness with allowances
inline constexpr std::size_t kSavedFirst = 1;        // CMPREC and PRTREC word 1: the saved words start there
inline constexpr std::size_t kSavedWords = 120;       // the cylinder's or cone's words handed to the junction
inline constexpr std::size_t kConeWordsInCmprec = 121;  // CMPREC words 121-240: the cone's
inline constexpr std::size_t kJunctionFirst = 1;     // CALCWORK word 1: the JunctionRecord of a junction slot
inline constexpr std::size_t kJunctionWords = 100;    // JunctionRecord
inline constexpr std::size_t kConejnFirst = 1;       // CONJRES word 1
inline constexpr std::size_t kJunctionResultWords = 200;  // CONJRES words copied after the record
inline constexpr std::size_t kJunctionResultFirst = 101;  // CALCWORK words 101-300: CONJRES
inline constexpr std::size_t kConeJunctionFirst = 121;    // option-2 cone slot words 121-220: the record
inline constexpr std::int64_t kJunctionRecords = 3;   // record count of the junction slots
inline constexpr int kReturnLimit = 20;               // returns of the shell and cone cycles in a call
}  // namespace durno::KettleShell
