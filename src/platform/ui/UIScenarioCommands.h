#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Platform {

// The scenario commands that drive the UI:
//   click NAME              tap the widget's centre, then run one frame
//   back                    press the back key (Escape), then run one frame
//   type NAME "TEXT"        tap the text field, run one frame, type TEXT and Enter,
//                           then run one frame
//   hold NAME SECONDS       press the widget's centre, run frames for SECONDS, release,
//                           then run one frame
//   scroll NAME STEPS       turn the wheel over the widget's centre by STEPS steps
//                           (positive towards the end of a list), then run one frame
//   expect NAME "TEXT"      the widget's label shows TEXT (tags removed)
//   expect-visible NAME     the widget is active, on screen and draws something
//   screenshot FILE         write the current frame as a PNG
//   window-size W H         resize the (headless) window to W x H pixels, at least
//                           the smallest window, then run one frame
// NAME is a widget path as UI::Find takes it. The scenario runner lives with the
// program, so it hands its registration and frame stepping in.
class UIScenarioCommands {
 public:
  using Handler = std::function<std::string(const std::vector<std::string>& arguments)>;
  struct Runner {
    std::function<void(std::string name, Handler handler)> registerCommand;
    std::function<void(std::int64_t frames)> stepFrames;
    std::function<double()> frameTime;
  };

  static void Register(const Runner& runner);
};

}  // namespace Platform
