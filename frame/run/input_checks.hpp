// The input check of a run: every job item the job's input type reads, against its domain and
// the relations it keeps with other items, before any part is designed.
#pragma once

#include <string>

#include "frame/layout/job_items.hpp"
#include "frame/records.hpp"
#include "report/message_catalogue.hpp"

namespace durno {

// Checks the items of the current job. Each value outside its domain raises its numbered error
// (the item number, the value and the limit in the line, for the item's part) and one console
// line naming the item; the answer is then false and the run designs no part. Values a job may
// give with a meaning of their own (a negative corrosion allowance: none) raise a note.
bool CheckJobItems();

// The check of one value against a domain, in the job's unit system (1 US customary): true
// when it holds; otherwise the message to raise and the limit the value broke.
struct DomainBreak {
  bool holds = true;
  const Message* message = nullptr;
  Real limit = 0.0f;
  const char* why = "";  // the rule broken, for the console line
};
DomainBreak checkDomain(JobItems::Domain domain, Real value, Real unitSystem);

// The row of the catalogue that gives item `number` its meaning in input type `inputType`, or
// nullptr when the input type does not read it.
const JobItems::JobItem* catalogueItem(std::size_t number, int inputType);

// docs/job-items.md, written from the catalogue.
std::string jobItemReference();

}  // namespace durno
