// Stand-in for the external expansion-joint analysis component: the object that analyses a
// thick (flanged-and-flued or flanged-only) shell expansion joint of a fixed-tubesheet
// exchanger. The engine creates it through the installed factory, pushes its 21 inputs, runs
// it and reads back a scalar result and a list of result items (a category code, two texts and
// ten values per item).
//
// Only the operations the engine calls are here; every one answers a 32-bit result code, 0 for
// success. The component is a Windows in-process server that this machine does not have: the
// standard factory answers "class not registered", so every run takes the engine's path for a
// component that cannot be created. A test installs a RecordingJointAnalysis, which answers
// scripted results and records what the engine pushed. The engine initialises nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace durno::platform {

// The result code of a creation when no component is registered (the system's "class not
// registered").
inline constexpr std::int32_t kJointAnalysisNotRegistered = static_cast<std::int32_t>(0x80040154u);

// One object of the component. Destroying it releases the object.
class JointAnalysisPort {
 public:
  virtual ~JointAnalysisPort() = default;
  // Input `input` of the input list (1-21): inputs 17 and 20 are 32-bit integers, input 19 a
  // 64-bit integer, every other input a double.
  virtual std::int32_t putReal(int input, double value) = 0;
  virtual std::int32_t putInt32(int input, std::int32_t value) = 0;
  virtual std::int32_t putInt64(int input, std::int64_t value) = 0;
  // Runs the analysis with the inputs pushed; the component writes its run status.
  virtual std::int32_t run(std::int32_t& status) = 0;
  virtual std::int32_t getScalar(double& value) = 0;
  virtual std::int32_t getCount(std::int64_t& count) = 0;
  // Result item `item`, numbered from 1: its category code, first and second text (as the
  // component gives them, in the engine's byte encoding; empty when it gives none) and values
  // 1 to 10 (k).
  virtual std::int32_t getCode(std::int64_t item, std::int32_t& code) = 0;
  virtual std::int32_t getFirstText(std::int64_t item, std::string& text) = 0;
  virtual std::int32_t getSecondText(std::int64_t item, std::string& text) = 0;
  virtual std::int32_t getValue(int k, std::int64_t item, double& value) = 0;
};

class JointAnalysisFactory {
 public:
  virtual ~JointAnalysisFactory() = default;
  // Creates one object into `object`: 0 on success; any other code leaves `object` null.
  virtual std::int32_t create(std::unique_ptr<JointAnalysisPort>& object) = 0;
};

// No component on this machine: every creation answers "class not registered".
class StandardJointAnalysisFactory : public JointAnalysisFactory {
 public:
  std::int32_t create(std::unique_ptr<JointAnalysisPort>& object) override;
};

// A scripted component that records what it is told. Each run answers the next entry of
// `answers` (the last one again once they are used up; none: count 0 and scalar 0); an item
// outside the answer's items fails its getter with code 1 and leaves its output alone.
class RecordingJointAnalysis : public JointAnalysisFactory {
 public:
  struct Item {
    std::int32_t code = 0;
    std::string firstText, secondText;
    std::array<double, 10> values{};
  };
  struct Answer {
    double scalar = 0.0;
    std::int64_t count = 0;  // the count the component reports, whatever `items` holds
    std::vector<Item> items;
  };
  // One put: the input, its kind ('d' double, 'i' 32-bit, 'l' 64-bit integer) and its value.
  struct Put {
    int input = 0;
    char kind = 'd';
    double value = 0.0;
  };

  std::vector<Answer> answers;
  std::int32_t creationCode = 0;  // nonzero: every creation fails with it

  // What the engine did, in order: "create", "create failed", "release", "run".
  std::vector<std::string> events;
  // The puts before each run, one list per run, and the puts since the last run.
  std::vector<std::vector<Put>> pushes;
  std::vector<Put> pending;
  int runs = 0;

  RecordingJointAnalysis() = default;
  RecordingJointAnalysis(const RecordingJointAnalysis&) = delete;
  RecordingJointAnalysis& operator=(const RecordingJointAnalysis&) = delete;
  ~RecordingJointAnalysis() override;  // objects still held stop recording

  std::int32_t create(std::unique_ptr<JointAnalysisPort>& object) override;

  // The answer of the latest run (an empty one before the first).
  const Answer& current() const;

 private:
  class Object;
  std::vector<Object*> live_;
};

// The factory the engine uses now; null restores the standard one.
JointAnalysisFactory& jointAnalysisFactory();
void setJointAnalysisFactory(JointAnalysisFactory* factory);

// Installs a factory for the life of the object and restores the previous one after.
class ScopedJointAnalysisFactory {
 public:
  explicit ScopedJointAnalysisFactory(JointAnalysisFactory* factory);
  ~ScopedJointAnalysisFactory();
  ScopedJointAnalysisFactory(const ScopedJointAnalysisFactory&) = delete;
  ScopedJointAnalysisFactory& operator=(const ScopedJointAnalysisFactory&) = delete;

 private:
  JointAnalysisFactory* previous_;
};

}  // namespace durno::platform
