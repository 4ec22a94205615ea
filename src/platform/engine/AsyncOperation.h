#pragma once

namespace Platform {

// A background scene load. progress runs from 0 to 0.9 while the scene loads and
// stays at 0.9 while allowSceneActivation is false; activation replaces the active
// scene, then progress is 1 and isDone true.
class AsyncOperation {
 public:
  bool allowSceneActivation = true;

  float progress() const { return progress_; }
  bool isDone() const { return done_; }

 private:
  friend class SceneManager;
  float progress_ = 0.0f;
  bool done_ = false;
};

}  // namespace Platform
