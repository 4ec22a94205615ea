#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace EngineTest {

// A behaviour that writes "<tag>.<Step>" into a shared log for every lifecycle
// call, and runs an optional hook on a chosen step.
class Recorder : public Platform::Behaviour {
 public:
  Recorder(std::string tag, std::vector<std::string>* log) : tag_(std::move(tag)), log_(log) {}

  std::function<void(const std::string& step)> hook;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnSpawned() override { Note("OnSpawned"); }
  void OnDespawned() override { Note("OnDespawned"); }

 private:
  void Note(const std::string& step) {
    log_->push_back(tag_ + "." + step);
    if (hook) hook(step);
  }
  std::string tag_;
  std::vector<std::string>* log_;
};

}  // namespace EngineTest
