#include "platform/joint_analysis.hpp"

#include <algorithm>

namespace durno::platform {

std::int32_t StandardJointAnalysisFactory::create(std::unique_ptr<JointAnalysisPort>& object) {
  object.reset();
  return kJointAnalysisNotRegistered;
}

// One object of the recording component; it records into its factory while that lives.
class RecordingJointAnalysis::Object : public JointAnalysisPort {
 public:
  explicit Object(RecordingJointAnalysis* owner) : owner_(owner) {}
  ~Object() override {
    if (!owner_) return;
    owner_->events.emplace_back("release");
    auto& live = owner_->live_;
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
  }
  void detach() { owner_ = nullptr; }

  std::int32_t putReal(int input, double value) override { return put(input, 'd', value); }
  std::int32_t putInt32(int input, std::int32_t value) override {
    return put(input, 'i', static_cast<double>(value));
  }
  std::int32_t putInt64(int input, std::int64_t value) override {
    return put(input, 'l', static_cast<double>(value));
  }
  std::int32_t run(std::int32_t& status) override {
    if (!owner_) return 1;
    owner_->events.emplace_back("run");
    owner_->pushes.push_back(owner_->pending);
    owner_->pending.clear();
    ++owner_->runs;
    status = 0;
    return 0;
  }
  std::int32_t getScalar(double& value) override {
    if (!owner_) return 1;
    value = owner_->current().scalar;
    return 0;
  }
  std::int32_t getCount(std::int64_t& count) override {
    if (!owner_) return 1;
    count = owner_->current().count;
    return 0;
  }
  std::int32_t getCode(std::int64_t item, std::int32_t& code) override {
    const Item* it = find(item);
    if (!it) return 1;
    code = it->code;
    return 0;
  }
  std::int32_t getFirstText(std::int64_t item, std::string& text) override {
    const Item* it = find(item);
    if (!it) return 1;
    text = it->firstText;
    return 0;
  }
  std::int32_t getSecondText(std::int64_t item, std::string& text) override {
    const Item* it = find(item);
    if (!it) return 1;
    text = it->secondText;
    return 0;
  }
  std::int32_t getValue(int k, std::int64_t item, double& value) override {
    const Item* it = find(item);
    if (!it || k < 1 || k > 10) return 1;
    value = it->values[static_cast<std::size_t>(k - 1)];
    return 0;
  }

 private:
  std::int32_t put(int input, char kind, double value) {
    if (!owner_) return 1;
    owner_->pending.push_back({input, kind, value});
    return 0;
  }
  const Item* find(std::int64_t item) const {
    if (!owner_) return nullptr;
    const std::vector<Item>& items = owner_->current().items;
    if (item < 1 || item > static_cast<std::int64_t>(items.size())) return nullptr;
    return &items[static_cast<std::size_t>(item - 1)];
  }

  RecordingJointAnalysis* owner_;
};

RecordingJointAnalysis::~RecordingJointAnalysis() {
  for (Object* o : live_) o->detach();
}

std::int32_t RecordingJointAnalysis::create(std::unique_ptr<JointAnalysisPort>& object) {
  object.reset();
  if (creationCode != 0) {
    events.emplace_back("create failed");
    return creationCode;
  }
  auto o = std::make_unique<Object>(this);
  live_.push_back(o.get());
  object = std::move(o);
  events.emplace_back("create");
  return 0;
}

const RecordingJointAnalysis::Answer& RecordingJointAnalysis::current() const {
  static const Answer none;
  if (runs < 1 || answers.empty()) return none;
  const std::size_t k = std::min(static_cast<std::size_t>(runs - 1), answers.size() - 1);
  return answers[k];
}

namespace {
JointAnalysisFactory*& installed() {
  static JointAnalysisFactory* factory = nullptr;
  return factory;
}
}  // namespace

JointAnalysisFactory& jointAnalysisFactory() {
  static StandardJointAnalysisFactory standard;
  JointAnalysisFactory* f = installed();
  return f ? *f : standard;
}

void setJointAnalysisFactory(JointAnalysisFactory* factory) { installed() = factory; }

ScopedJointAnalysisFactory::ScopedJointAnalysisFactory(JointAnalysisFactory* factory) : previous_(installed()) {
  installed() = factory;
}

ScopedJointAnalysisFactory::~ScopedJointAnalysisFactory() { installed() = previous_; }

}  // namespace durno::platform
