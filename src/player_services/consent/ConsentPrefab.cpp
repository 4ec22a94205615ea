/*
 * Builds the consent panel and carries the player's choices into a shared consent model. After a
 * spawn, Setup hands the panel its model and brings toggles and texts in line with it; each toggle
 * then writes straight into that model. Accept and Close both end in FinishConsent, which marks
 * the choice finished, records the texts shown, has ConsentController apply it and returns the
 * panel to the pool. OnDisable drops the model, so Setup is needed again at each showing.
 */
#include "player_services/consent/ConsentPrefab.h"

#include <string>
#include <utility>

#include "core/models/ConsentModel.h"
#include "core/save/SaveGameController.h"
#include "core/ui/ScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectPool.h"
#include "platform/services/Links.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widgets.h"
#include "player_services/consent/ConsentController.h"
#include "player_services/consent/ConsentTextController.h"

namespace PlayerServices {
namespace {

using Core::SaveGameController;
using Core::TopLeft;
using Platform::GameObject;
using Platform::HorizontalAlignment;
using Platform::Label;
using Platform::Widgets;
namespace Palette = Platform::Palette;

constexpr float kPanelWidth = 960;
constexpr float kPanelHeight = 1560;
// The text column runs from 230 to 920, which leaves 40 units to the panel's right edge; the
// toggles to its left span 40 to 200.
constexpr float kTextX = 230;
constexpr float kTextWidth = 690;

// A wrapping text that shrinks to fit the rectangle placed afterwards.
Label* Paragraph(GameObject* parent, const char* name, float fontSize, Platform::Color color) {
  Label* label = Core::Text(parent, name, "", fontSize, color, HorizontalAlignment::Left);
  label->style.autoSize = true;
  label->style.autoSizeMin = 22;
  label->style.autoSizeMax = fontSize;
  return label;
}

void BuildPanel(GameObject& root) {
  GameObject* panel = Core::ModalPanel(root, kPanelWidth, kPanelHeight,
                                       Platform::Color{0, 0, 0, 170}, Palette::Teal.Faded(0.6f));
  // Sits on the root, not on the inner panel: ShowConsent looks for it on the spawned object, and
  // FinishConsent despawns the object it belongs to.
  auto* prefab = root.AddComponent<ConsentPrefab>();

  Label* title = Core::Text(panel, "Title", ConsentTextController::kTitle, 64, Palette::Text,
                            HorizontalAlignment::Center, true);
  TopLeft(title->gameObject(), 40, 40, 880, 100);

  Label* description = Paragraph(panel, "Description", 40, Palette::TextDim);
  description->SetText(ConsentTextController::kDescription);
  TopLeft(description->gameObject(), 40, 160, 880, 230);
  prefab->description = description;

  // The ad text sits on a light card, where its blue link reads well.
  Platform::Toggle* adToggle = Widgets::MakeToggle(panel, "AdToggle");
  TopLeft(adToggle->gameObject(), 40, 560, 160, 84);
  prefab->admobToggle = adToggle;
  Platform::Image* card = Widgets::MakePanel(panel, "AdCard", "ui/rounded", Palette::Text);
  card->raycastTarget = false;
  // Reaches 16 units past the text at each side and 14 above and below: the card covers y 410 to
  // 800, the text 424 to 786.
  TopLeft(card->gameObject(), kTextX - 16, 410, kTextWidth + 32, 390);
  Label* adText = Paragraph(panel, "AdToggleText", 34, Palette::Background);
  adText->raycastTarget = true;  // taps reach the link opener
  TopLeft(adText->gameObject(), kTextX, 424, kTextWidth, 362);
  // Must be on the label's own object, because the opener looks for its Label there.
  adText->gameObject()->AddComponent<RichTextLinkOpener>();
  // Left without text here; Setup fills it through ToggleAdmob, as the wording depends on the
  // choice.
  prefab->admobToggleText = adText;

  Platform::Toggle* analyticsToggle = Widgets::MakeToggle(panel, "AnalyticsToggle");
  // Centred on its text: 858 + 84 / 2 and 830 + 140 / 2 are both 900.
  TopLeft(analyticsToggle->gameObject(), 40, 858, 160, 84);
  prefab->firebaseToggle = analyticsToggle;
  Label* analyticsText = Paragraph(panel, "AnalyticsToggleText", 38, Palette::Text);
  analyticsText->SetText(ConsentTextController::kAnalyticsToggle);
  TopLeft(analyticsText->gameObject(), kTextX, 830, kTextWidth, 140);
  prefab->firebaseToggleText = analyticsText;

  Label* footer = Paragraph(panel, "Footer", 34, Palette::TextDim);
  footer->style.horizontal = HorizontalAlignment::Center;
  footer->SetText(ConsentTextController::kFooter);
  TopLeft(footer->gameObject(), 40, 1010, 880, 120);
  prefab->footer = footer;

  Platform::Button* accept = Widgets::MakeButton(panel, "Accept", "Accept", Palette::Green, 56);
  TopLeft(accept->gameObject(), 240, 1170, 480, 140);
  prefab->acceptButton = accept;
  Platform::Button* close = Widgets::MakeButton(panel, "Close", "Close", Palette::Slate, 48);
  TopLeft(close->gameObject(), 300, 1360, 360, 120);
  prefab->closeButton = close;
}

void SetText(Label* label, std::string_view text) {
  if (label != nullptr) label->SetText(text);
}

// A label that is not wired yields an empty text, so the model's description is then empty too.
std::string TextOf(const Label* label) { return label != nullptr ? label->text() : std::string(); }

}  // namespace

const Platform::Prefab& ConsentPrefab::Template() {
  // Made at the first call and shared by later ones, so the returned reference stays valid.
  static const Platform::Prefab prefab("ConsentPanel", &BuildPanel);
  return prefab;
}

void ConsentPrefab::OnEnable() {
  if (admobToggle != nullptr) {
    onAdToggle_ = admobToggle->onValueChanged.Subscribe([this](bool state) { ToggleAdmob(state); });
  }
  if (firebaseToggle != nullptr) {
    onAnalyticsToggle_ =
        firebaseToggle->onValueChanged.Subscribe([this](bool state) { ToggleFireBase(state); });
  }
  // Close finishes the consent just as Accept does, with the toggles as they stand; it does not
  // discard changes.
  if (closeButton != nullptr)
    onClose_ = closeButton->onClick.Subscribe([this] { FinishConsent(); });
  if (acceptButton != nullptr) {
    onAccept_ = acceptButton->onClick.Subscribe([this] { FinishConsent(); });
  }
}

void ConsentPrefab::OnDisable() {
  onAdToggle_.Reset();
  onAnalyticsToggle_.Reset();
  onClose_.Reset();
  onAccept_.Reset();
  // A pooled panel must not hold on to the last showing's model. Until the next Setup, toggle
  // changes and FinishConsent leave every model untouched.
  consentModel.reset();
}

// Call it after the panel is enabled, since OnDisable clears the model. The model is shared with
// the caller, not copied: a toggle changes it at once, before Accept is pressed. A null model is
// replaced by a new one.
void ConsentPrefab::Setup(std::shared_ptr<ConsentModel> model) {
  if (!model) model = std::make_shared<ConsentModel>();
  consentModel = std::move(model);
  // Set without notifying, so the toggle handlers do not run from here; the lines below do the
  // part of their work that is needed.
  if (admobToggle != nullptr) admobToggle->SetIsOnWithoutNotify(consentModel->AdmobConsent);
  if (firebaseToggle != nullptr)
    firebaseToggle->SetIsOnWithoutNotify(consentModel->FireBaseConsent);
  // Picks the ad text for the current state and records it in the model, even if the player never
  // touches the toggle.
  ToggleAdmob(consentModel->AdmobConsent);
  // The analytics text is the same for both states, so only its description needs recording.
  consentModel->FireBaseConsentDescription = TextOf(firebaseToggleText);
  // At the first showing only Accept ends the panel.
  if (closeButton != nullptr) closeButton->gameObject()->SetActive(consentModel->ConsentFinished);
}

// The label is set before the model check, so the text follows the toggle even without a model.
// The description is read back from the label afterwards and so holds the wording for the new
// state.
void ConsentPrefab::ToggleAdmob(bool state) {
  SetText(admobToggleText,
          state ? ConsentTextController::admobYes() : ConsentTextController::admobNo());
  if (!consentModel) return;
  consentModel->AdmobConsent = state;
  consentModel->AdMobConsentDescription = TextOf(admobToggleText);
}

void ConsentPrefab::ToggleFireBase(bool state) {
  if (!consentModel) return;
  consentModel->FireBaseConsent = state;
  consentModel->FireBaseConsentDescription = TextOf(firebaseToggleText);
}

void ConsentPrefab::FinishConsent() {
  // Also makes a further press harmless once closing has dropped the model.
  if (!consentModel) return;
  // Held here: closing the panel drops the panel's own reference.
  const std::shared_ptr<ConsentModel> model = consentModel;
  // From now on Decide applies this choice without opening the panel, and a later Setup shows the
  // Close button.
  model->ConsentFinished = true;
  model->ConsentDescription = TextOf(description);
  model->ConsentFooter = TextOf(footer);
  if (SaveGameController::savedGame) SaveGameController::savedGame->Consent = model;
  ConsentController::ApplyConsent(model);
  // Comes last, after the texts were read from this panel's labels and the choice was applied.
  Platform::ObjectPool::Despawn(gameObject());
}

void RichTextLinkOpener::OnPointerClick(const Platform::PointerEventData& data) {
  auto* label = gameObject()->GetComponent<Platform::Label>();
  if (label == nullptr) return;
  // Empty when the tap hit no link; the tap then does nothing.
  const std::optional<std::string> link = label->FindLinkAt(data.position);
  if (link) Platform::Links::Open(*link, Platform::LinkSchemes::Web);
}

}  // namespace PlayerServices
