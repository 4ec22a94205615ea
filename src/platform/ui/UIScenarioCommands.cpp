/*
 * Registers the commands with which a scenario drives and checks the UI. A command returns an
 * empty string on success and a message otherwise, and checks its arguments before it queues
 * input. Commands that send input or resize the window also step frames, so their effect is in
 * place when the next command runs; the expect commands only read.
 */
#include "platform/ui/UIScenarioCommands.h"

#include <charconv>
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Screenshot.h"
#include "platform/engine/Time.h"
#include "platform/engine/Window.h"
#include "platform/ui/UI.h"

namespace Platform {

namespace {

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string NeedArguments(const std::vector<std::string>& args, std::size_t count,
                          const char* usage) {
  // An empty result means the count is right, so a caller can return anything else directly as its
  // error.
  return args.size() == count ? std::string() : std::string("usage: ") + usage;
}

}  // namespace

void UIScenarioCommands::Register(const Runner& runner) {
  // The handlers capture copies of the runner, because they run after this call has returned and
  // the reference may no longer be valid.
  Runner r = runner;
  r.registerCommand("click", [r](const std::vector<std::string>& args) -> std::string {
    if (auto e = NeedArguments(args, 1, "click NAME"); !e.empty()) return e;
    if (!UI::Click(args[0])) return "no active widget " + args[0];
    // The click was only queued; this frame delivers it.
    r.stepFrames(1);
    return {};
  });
  r.registerCommand("hold", [r](const std::vector<std::string>& args) -> std::string {
    if (auto e = NeedArguments(args, 2, "hold NAME SECONDS"); !e.empty()) return e;
    double seconds = 0;
    auto [ptr, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), seconds);
    // A failed parse leaves the seconds at 0, so this call is harmless and the check below still
    // rejects the text.
    const std::int64_t frames = Time::FramesCovering(seconds, r.frameTime());
    // The parser must have used the whole argument: "1.5s" yields 1.5 but stops at the "s" and is
    // refused.
    if (ec != std::errc() || ptr != args[1].data() + args[1].size() || frames < 0) {
      return "bad number of seconds " + Quoted(args[1]);
    }
    auto at = UI::CenterOf(args[0]);
    if (!at) return "no active widget " + args[0];
    Input::Push(PointerEvent{PointerEvent::Type::Down, *at, 0});
    // Steps through the runner, unlike UI::Hold, which runs the engine's frames itself. Zero
    // seconds still takes one frame, so the press is delivered before the release is queued.
    r.stepFrames(std::max<std::int64_t>(1, frames));
    Input::Push(PointerEvent{PointerEvent::Type::Up, *at, 0});
    r.stepFrames(1);
    return {};
  });
  r.registerCommand("scroll", [r](const std::vector<std::string>& args) -> std::string {
    if (auto e = NeedArguments(args, 2, "scroll NAME STEPS"); !e.empty()) return e;
    double steps = 0;
    auto [ptr, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), steps);
    // The finite check is needed because from_chars also accepts "inf" and "nan".
    if (ec != std::errc() || ptr != args[1].data() + args[1].size() || !std::isfinite(steps)) {
      return "bad number of wheel steps " + Quoted(args[1]);
    }
    auto at = UI::CenterOf(args[0]);
    if (!at) return "no active widget " + args[0];
    PointerEvent wheel{PointerEvent::Type::Scroll, *at, 0};
    // The sign is flipped: 3 steps become a vertical delta of -3.
    wheel.scrollDelta = Vector2{0.0f, static_cast<float>(-steps)};
    Input::Push(wheel);
    r.stepFrames(1);
    return {};
  });
  r.registerCommand("expect", [](const std::vector<std::string>& args) -> std::string {
    if (auto e = NeedArguments(args, 2, "expect NAME \"TEXT\""); !e.empty()) return e;
    auto text = UI::PlainText(args[0]);
    if (!text) return "no label at " + args[0];
    // The whole text has to match, including case and spaces.
    if (*text != args[1])
      return args[0] + " shows " + Quoted(*text) + ", expected " + Quoted(args[1]);
    return {};
  });
  r.registerCommand("expect-visible", [](const std::vector<std::string>& args) -> std::string {
    if (auto e = NeedArguments(args, 1, "expect-visible NAME"); !e.empty()) return e;
    if (!UI::IsVisible(args[0])) return args[0] + " is not visible";
    return {};
  });
  r.registerCommand("window-size", [r](const std::vector<std::string>& args) -> std::string {
    if (auto e = NeedArguments(args, 2, "window-size W H"); !e.empty()) return e;
    int size[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
      const std::string& text = args[static_cast<std::size_t>(i)];
      auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), size[i]);
      // Whole numbers only: "800.5" stops at the point and is refused.
      if (ec != std::errc() || ptr != text.data() + text.size()) {
        return "bad window size " + Quoted(text);
      }
    }
    // Both sides are checked before the size is applied, so a refused command leaves the window as
    // it was.
    if (size[0] < Window::kMinimumWidth || size[1] < Window::kMinimumHeight || size[0] > 8192 ||
        size[1] > 8192) {
      return std::string("the window size must be from ")
          .append(std::to_string(Window::kMinimumWidth))
          .append("x")
          .append(std::to_string(Window::kMinimumHeight))
          .append(" to 8192x8192");
    }
    Input::SetWindowSize(size[0], size[1]);
    // One frame lets the UI be laid out at the new size before the next command looks at it.
    r.stepFrames(1);
    return {};
  });
  r.registerCommand("screenshot", [](const std::vector<std::string>& args) -> std::string {
    if (auto e = NeedArguments(args, 1, "screenshot FILE"); !e.empty()) return e;
    // The string from Take is passed on unchanged as the command's result.
    return Screenshot::Take(args[0]);
  });
}

}  // namespace Platform
