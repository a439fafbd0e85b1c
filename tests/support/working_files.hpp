// The working files of a run as the host reads them: the sequential unformatted files
// (FORT63, FORT67, FORT68, FORT69: each record between two 4-byte length markers) and the
// direct-access files of fixed-length records (FORT53, the component record file: slots of
// 100-real records; FORT54, the user materials).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "frame/records.hpp"

namespace durno::test {

// The records of a sequential unformatted file, in order. Reading stops at a record whose
// length markers do not agree or that the file ends inside of.
std::vector<std::string> sequentialRecords(const std::string& path);

// Record n (from 1) of a direct-access file of records of `recordBytes` bytes, as it lies in
// the file; empty when the file ends before the record does.
std::string directRecord(const std::string& path, std::size_t n, std::size_t recordBytes);

// Word k (from 1) of a record, a 4-byte real; a word outside the record fails the test.
Real wordOf(const std::string& record, std::size_t k);
// Every word of a record.
std::vector<Real> wordsOf(const std::string& record);

}  // namespace durno::test
