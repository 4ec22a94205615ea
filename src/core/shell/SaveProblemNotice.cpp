/*
 * Builds a hidden strip and keeps it in step with the save controller's problem text. Update polls
 * that text and calls Show when it differs from shown_, the last text displayed. An empty text
 * means there is no problem and hides the strip.
 */
#include "core/shell/SaveProblemNotice.h"

#include "core/save/SaveGameController.h"
#include "platform/engine/GameObject.h"
#include "platform/render/RichText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Widgets.h"

namespace Core {

SaveProblemNotice* SaveProblemNotice::Build(Platform::GameObject* canvas) {
  using Platform::Widgets;
  Platform::GameObject* root = Widgets::MakeNode(canvas, "SaveProblemNotice");
  auto* notice = root->AddComponent<SaveProblemNotice>();
  Platform::Image* panel =
      Widgets::MakePanel(root, "Panel", "ui/rounded", Platform::Palette::DarkRed.Faded(0.94f));
  // Lets taps on the strip reach what lies beneath it.
  panel->raycastTarget = false;
  Widgets::RectOf(panel->gameObject())->SetEdges({0, 0}, {1, 0}, {20, 188}, {-150, 288});
  Platform::Label* label = Widgets::MakeLabel(panel->gameObject(), "Text", "", 30);
  label->style.horizontal = Platform::HorizontalAlignment::Center;
  label->style.vertical = Platform::VerticalAlignment::Middle;
  label->style.autoSize = true;
  label->style.autoSizeMin = 18;
  label->style.autoSizeMax = 30;
  Widgets::RectOf(label->gameObject())->Stretch(20, 8, 20, 8);
  notice->panel = panel->gameObject();
  notice->text = label;
  // Only the child panel is hidden; the component sits on the root, which stays active to keep
  // polling.
  notice->panel->SetActive(false);
  return notice;
}

// Shows the state without comparing it, so text and panel agree with shown_ from the start.
void SaveProblemNotice::Start() { Show(SaveGameController::SaveProblem()); }

void SaveProblemNotice::Update() {
  if (SaveGameController::SaveProblem() != shown_) Show(SaveGameController::SaveProblem());
}

// Records the problem before touching the widgets, so Update does not repeat the work each frame.
// Escaping keeps a "<" in a file name from being read as markup.
void SaveProblemNotice::Show(const std::string& problem) {
  shown_ = problem;
  if (text) {
    // The reason names files: outside text, shown as written.
    text->SetText(problem.empty() ? std::string()
                                  : std::string("<b>") + kHeading + "</b>\n<size=80%>" +
                                        Platform::EscapeRichText(problem) + "</size>");
  }
  if (panel) panel->SetActive(!problem.empty());
}

}  // namespace Core
