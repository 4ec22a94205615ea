/*
 * Draws the round's workers as world sprites, each with a body, a health bar and two badges.
 * Refresh walks the worker list, takes a pooled figure for each active worker and lets Draw copy
 * that worker's position, animation state, health and boosts onto it. It is run by a render
 * preparer and by a coroutine at the end of the frame. Data flows one way: the view reads the
 * workers and never changes them.
 */
#include "round/view/PersonnelView.h"

#include <cmath>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Color.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "round/PersonnelPrefab.h"
#include "round/RoundController.h"

namespace Round {
namespace {

// The body reaches 1.45 / 2 = 0.725 above its centre. The bar, centred at 0.82 and 0.11 high,
// starts at 0.765 and so clears the head.
constexpr float kFigureSize = 1.45f;
constexpr float kBarWidth = 0.8f;
constexpr float kBarHeight = 0.11f;
constexpr float kBarLift = 0.82f;
constexpr float kBadgeSize = 0.42f;
// Walk steps per second of animation time (the animator runs at the worker's speed).
constexpr double kStepsPerSecond = 6.0;

// The position is local to the parent, so the parts move with the figure's root. Higher orders are
// drawn on top: body 0, bar back 2, fill 3, badges 4.
Platform::SpriteRenderer* Part(Platform::GameObject* parent, const char* name, const char* sprite,
                               Platform::Vector2 at, Platform::Vector2 size, int order,
                               Platform::Color color = Platform::Colors::White) {
  Platform::GameObject* o = Platform::GameObject::Create(name, parent);
  o->transform()->localPosition = at;
  auto* r = o->AddComponent<Platform::SpriteRenderer>();
  r->sprite = Platform::Sprites::Get(sprite);
  r->size = size;
  r->sortingOrder = order;
  r->color = color;
  return r;
}

// The facings in the order of Pictures::walk, by their sprite names.
constexpr const char* kFacings[4] = {"down", "up", "left", "right"};
// These values index both kFacings and pictures_.walk, so their order must match the names above.
enum Facing { kDown, kUp, kLeft, kRight };

// Sideways wins only when the horizontal distance is over 1.2 times the vertical. A way of (1.3,
// 1) gives right, while (1.1, 1) is left to the run state and then to the sign of y. With no
// distance left and no run state, the worker faces down.
Facing FacingOf(const PersonnelPrefab& worker, const std::string& state) {
  const Platform::Vector2 way = worker.destination - worker.transform()->position();
  if (std::abs(way.x) > std::abs(way.y) * 1.2f) return way.x < 0 ? kLeft : kRight;
  if (state == worker.runUpTrigger) return kUp;
  if (state == worker.runDownTrigger) return kDown;
  return way.y > 0 ? kUp : kDown;
}

}  // namespace

void PersonnelView::LookUpPictures() {
  for (int facing = 0; facing < 4; ++facing) {
    for (int step = 0; step < 2; ++step) {
      pictures_.walk[facing][step] = &Platform::Sprites::Get(
          std::string("worker/") + kFacings[facing] + "/" + std::to_string(step));
    }
  }
  // Refresh takes a null fallen picture to mean that the lookup hasn't run, so this must always be
  // set here.
  pictures_.fallen = &Platform::Sprites::Get("worker/dead");
  pictures_.standing = &Platform::Sprites::Get("worker/down/0");
}

void PersonnelView::OnEnable() {
  preparer_ = Platform::RenderSystem::AddPreparer(*this, [this] { Refresh(); });
  StartCoroutine(EveryFrameEnd());
}

void PersonnelView::OnDisable() {
  Platform::RenderSystem::RemovePreparer(preparer_);
  preparer_ = 0;
}

Platform::Routine PersonnelView::EveryFrameEnd() {
  for (;;) {
    co_await Platform::WaitForEndOfFrame{};
    // Refresh overwrites the whole picture from the workers' current state, so running it here as
    // well as from the preparer adds nothing twice.
    if (Platform::RenderSystem::drawsFrames()) Refresh();
  }
}

// Grows the pool up to the index asked for. Refresh finishes drawing each figure before asking for
// the next, so a returned reference isn't used after a later call has grown the pool.
PersonnelView::Figure& PersonnelView::FigureAt(std::size_t index) {
  while (figures_.size() <= index) {
    Figure f;
    f.root = Platform::GameObject::Create("Worker" + std::to_string(figures_.size()), gameObject());
    f.body = Part(f.root, "Body", "worker/down/0", {0, 0}, {kFigureSize, kFigureSize}, 0);
    // The back is 0.06 larger than the fill in both directions, which leaves a rim of 0.03 around
    // a full bar.
    f.barBack = Part(f.root, "HealthBack", "ui/white", {0, kBarLift},
                     {kBarWidth + 0.06f, kBarHeight + 0.06f}, 2, Platform::Palette::Background);
    f.barFill = Part(f.root, "Health", "ui/white", {0, kBarLift}, {kBarWidth, kBarHeight}, 3,
                     Platform::Palette::Green);
    f.dodge = Part(f.root, "Dodge", "badge/dodge", {-0.5f, 0.4f}, {kBadgeSize, kBadgeSize}, 4);
    f.boost = Part(f.root, "Boost", "badge/speed", {0.5f, 0.4f}, {kBadgeSize, kBadgeSize}, 4);
    figures_.push_back(f);
  }
  return figures_[index];
}

void PersonnelView::Refresh() {
  if (pictures_.fallen == nullptr) LookUpPictures();
  // An explicitly set list takes precedence over the round controller's. With neither, the list
  // stays null and the loop at the end hides every figure.
  const std::vector<PersonnelPrefab*>* list = workers;
  if (!list && RoundController::Instance) list = &RoundController::Instance->spawnedPersonnel;
  std::size_t shown = 0;
  if (list) {
    for (PersonnelPrefab* worker : *list) {
      // Skipped workers use up no figure. If the second of three is inactive, the first and third
      // take figures 0 and 1, so a figure isn't tied to one worker and Draw must set everything
      // that varies.
      if (!worker || !worker->gameObject()->activeInHierarchy()) continue;
      Figure& figure = FigureAt(shown++);
      if (!figure.root->activeSelf()) figure.root->SetActive(true);
      Draw(figure, *worker);
    }
  }
  // Surplus figures are hidden and kept for later workers instead of being destroyed.
  for (std::size_t i = shown; i < figures_.size(); ++i) {
    if (figures_[i].root->activeSelf()) figures_[i].root->SetActive(false);
  }
}

void PersonnelView::Draw(Figure& figure, const PersonnelPrefab& worker) const {
  // Gives the state reference below a lasting string to bind to when there is no animator, without
  // a copy per frame.
  static const std::string kNoState;
  figure.root->transform()->SetPosition(worker.transform()->position());
  const Platform::Animator* animator = worker.animator;
  const std::string& state = animator ? animator->currentState() : kNoState;
  if (state == worker.deadTrigger) {
    figure.body->sprite = *pictures_.fallen;
  } else if (state == worker.loseTrigger) {
    figure.body->sprite = *pictures_.standing;
  } else {
    // Clamped because a negative time could make the step -1 and index outside the two pictures.
    // At 0.4 s, 2.4 floors to 2 and gives step 0; at 0.5 s, 3 gives step 1.
    const double played = animator ? std::max(0.0, animator->playbackTime()) : 0.0;
    const int step = static_cast<int>(std::fmod(std::floor(played * kStepsPerSecond), 2.0));
    figure.body->sprite = *pictures_.walk[FacingOf(worker, state)][step];
  }

  const bool showBar = worker.alive && worker.healthBarMaxValue > 0.0f;
  figure.barBack->SetEnabled(showBar);
  figure.barFill->SetEnabled(showBar);
  if (showBar) {
    const float f = worker.HealthFraction();
    figure.barFill->size = {kBarWidth * f, kBarHeight};
    // The fill is centred on its position, so it moves left by half the width it loses to keep its
    // left end fixed. At half health it is 0.4 wide and centred at -0.2, covering -0.4 to 0.
    figure.barFill->transform()->localPosition = {-kBarWidth * (1.0f - f) * 0.5f, kBarLift};
    figure.barFill->color = f < 0.3f ? Platform::Palette::Red : Platform::Palette::Green;
  }
  // The badges also need a living worker, so a flag still set at death doesn't leave one over the
  // body.
  figure.dodge->SetEnabled(worker.dodgeImageVisible && worker.alive);
  figure.boost->SetEnabled(worker.speedBoostImageVisible && worker.alive);
}

}  // namespace Round
