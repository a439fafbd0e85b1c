// The client of the external expansion-joint analysis component: it holds one object of the
// component with its use count in EXJCOM, pushes the 21 inputs, starts the run and reads the
// results. Nothing here reacts to a failed call: a run without an object, or with calls that
// fail, leaves every output as it was, and the caller judges the result count.
#include <cstdint>
#include <string>

#include "frame/layout/exjcom.hpp"
#include "frame/trace.hpp"
#include "platform/joint_analysis.hpp"
#include "tubesheets/external_joint.hpp"

namespace durno {

namespace {

bool held() { return exjcom().useCount > 0 && exjcom().object != nullptr; }

// A text of the component into a 60-character field: an empty one leaves the field alone.
void intoField(const std::string& text, Text<60>& field, I64 item) {
  if (text.empty()) return;
  if (text.size() > Text<60>::size())
    traceLine(" EXJGET: text of result item " + std::to_string(item) + " longer than 60 characters, cut");
  field.assign(text);
}

}  // namespace

void EXJOPEN() {
  ExjcomInputs& in = exjcom();
  if (in.useCount > 0) return;
  in.object.reset();
  const std::int32_t code = platform::jointAnalysisFactory().create(in.object);
  if (code == 0 && in.object) {
    in.useCount = 1;
  } else {
    in.object.reset();
    in.useCount = 0;
  }
}

void EXJCLOSE() {
  ExjcomInputs& in = exjcom();
  if (in.useCount <= 0) return;
  --in.useCount;
  if (in.useCount <= 0) {
    in.useCount = 0;
    in.object.reset();  // releases the object
  }
}

void EXJPUTIN() {
  ExjcomInputs& in = exjcom();
  if (in.useCount < 1) EXJOPEN();
  if (in.useCount != 1 || !in.object) return;
  platform::JointAnalysisPort& o = *in.object;
  for (std::size_t k = 1; k <= Exjcom::kInputs; ++k) {
    const int input = static_cast<int>(k);
    if (k == Exjcom::kIntegerSwitch) {
      (void)o.putInt32(input, static_cast<std::int32_t>(in.integerSwitch));
    } else if (k == Exjcom::kRunKind) {
      (void)o.putInt32(input, static_cast<std::int32_t>(in.runKind));
    } else if (k == Exjcom::kListMode) {
      (void)o.putInt64(input, in.listMode);
    } else {
      (void)o.putReal(input, in.real[k]);
    }
  }
}

void EXJRUN(I64& resultCode) {
  if (!held()) return;
  ExjcomInputs& in = exjcom();
  resultCode = in.object->run(in.runStatus);
}

void EXJGETSCALAR(double& value, I64& resultCode) {
  if (!held()) return;
  resultCode = exjcom().object->getScalar(value);
}

void EXJGETCOUNT(I64& count, I64& resultCode) {
  if (!held()) return;
  std::int64_t n = count;
  resultCode = exjcom().object->getCount(n);
  count = n;
}

void EXJGETCODE(I64& item, std::int32_t& code, I64& resultCode) {
  if (!held()) return;
  resultCode = exjcom().object->getCode(item, code);
}

void EXJGETTEXT1(I64& item, Text<60>& text, I64& resultCode) {
  if (!held()) return;
  std::string s;
  resultCode = exjcom().object->getFirstText(item, s);
  intoField(s, text, item);
}

void EXJGETTEXT2(I64& item, Text<60>& text, I64& resultCode) {
  if (!held()) return;
  std::string s;
  resultCode = exjcom().object->getSecondText(item, s);
  intoField(s, text, item);
}

void EXJGETVALUE(I64 k, I64& item, double& value, I64& resultCode) {
  if (!held()) return;
  if (k < 1 || k > static_cast<I64>(ExternalJointResults::kValues)) {
    traceLine(" EXJGET: value " + std::to_string(k) + " of a result item does not exist");
    return;
  }
  resultCode = exjcom().object->getValue(static_cast<int>(k), item, value);
}

}  // namespace durno
