/*
 * Holds two tutorial flags, which start as not done and first run, and passes them by name to a
 * visitor that can read or set them.
 */
#pragma once

namespace Core {

struct TutorialModel {
  static constexpr const char* kTypeName =
      "Assets.QuorvaneStudioBoilerPlate.Scripts.Tutorial.TutorialModel";

  bool MainTutorialDone = false;
  bool FirstTimeRun = true;

  template <class Self, class Visitor>
  static void VisitFields(Self& self, Visitor&& visit) {
    visit("MainTutorialDone", self.MainTutorialDone);
    visit("FirstTimeRun", self.FirstTimeRun);
  }
};

}  // namespace Core
