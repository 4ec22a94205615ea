/*
 * Builds the reactor object and drives two pictures from the round's state: the standing reactor
 * in its heat states, and the explosion that ends in a wreck. Control goes from a trigger to an
 * animator state, and from there to the clip of that name in a SpriteClipView, which writes the
 * sprite. While the reactor is alive a polling routine picks the heat state; the events for a dead
 * reactor and a restarted round switch between the two pictures. Both animators share
 * currentState, so the order of the CheckState calls matters.
 */
#include "round/view/ReactorPrefab.h"

#include <string>

#include "core/events/EventsController.h"
#include "core/utilities/Helpers.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "round/ReactorController.h"
#include "round/view/SpriteClipView.h"

namespace Round {
namespace {

using Core::EventsController;

// World units across the reactor's picture.
constexpr float kReactorSize = 2.8f;
// No clip has this name, so the explosion's SpriteClipView writes nothing in this state and a
// cleared wreck sprite stays cleared.
constexpr const char* kIdle = "Idle";

std::shared_ptr<const Platform::AnimatorController> HeatStates() {
  auto controller = std::make_shared<Platform::AnimatorController>();
  controller->defaultState = "State1";
  // Trigger and state share one name, which must match both the State1 to State5 strings of the
  // class and the clip names added in Create.
  for (int i = 1; i <= 5; ++i) {
    const std::string state = "State" + std::to_string(i);
    controller->transitions.push_back({state, state});
  }
  return controller;
}

// No trigger leads back to the idle state, which is why ResetReactor sets a new controller to get
// there.
std::shared_ptr<const Platform::AnimatorController> ExplosionStates() {
  auto controller = std::make_shared<Platform::AnimatorController>();
  controller->defaultState = kIdle;
  controller->transitions.push_back({"Explosion", "Explosion"});
  return controller;
}

}  // namespace

ReactorPrefab* ReactorPrefab::Create(Platform::GameObject* parent, Platform::Vector2 position) {
  Platform::GameObject* o = Platform::GameObject::Create("Reactor", parent);
  // Kept inactive while it is put together, so that OnEnable, which resets the reactor through
  // these fields, finds them filled in.
  o->SetActive(false);
  o->transform()->SetPosition(position);

  Platform::GameObject* image = Platform::GameObject::Create("Image", o);
  auto* picture = image->AddComponent<Platform::SpriteRenderer>();
  picture->sprite = Platform::Sprites::Get("reactor/state1");
  picture->size = {kReactorSize, kReactorSize};
  auto* heat = image->AddComponent<Platform::Animator>(HeatStates());
  auto* heatView = image->AddComponent<SpriteClipView>();
  heatView->animator = heat;
  heatView->target = picture;
  for (int i = 1; i <= 5; ++i) {
    heatView->AddClip("State" + std::to_string(i),
                      {Platform::Sprites::Get("reactor/state" + std::to_string(i))});
  }

  Platform::GameObject* dead = Platform::GameObject::Create("DeadImage", o);
  auto* wreck = dead->AddComponent<Platform::SpriteRenderer>();
  wreck->size = {kReactorSize, kReactorSize};
  // Above the standing picture, which lies at the same place.
  wreck->sortingOrder = 1;
  auto* explosion = dead->AddComponent<Platform::Animator>(ExplosionStates());
  auto* explosionView = dead->AddComponent<SpriteClipView>();
  explosionView->animator = explosion;
  explosionView->target = wreck;
  explosionView->framesPerSecond = 12;
  std::vector<Platform::Sprite> frames;
  for (int f = 0; f < 6; ++f)
    frames.push_back(Platform::Sprites::Get("explosion/" + std::to_string(f)));
  // The wreck is the seventh and last frame. At 12 frames per second it comes up after 6 / 12 =
  // 0.5 seconds and is then held, as the clip does not loop.
  frames.push_back(Platform::Sprites::Get("reactor/dead"));
  explosionView->AddClip("Explosion", std::move(frames));

  auto* reactor = o->AddComponent<ReactorPrefab>();
  reactor->reactorImage = picture;
  reactor->reactorDeadImage = wreck;
  reactor->animator = heat;
  reactor->animatorDead = explosion;
  reactor->reactiorExplosionSound.SetClip(Platform::AudioClips::Get("explosion"));
  reactor->reactiorExplosionSound.SetGroup(Platform::AudioMixer::Main().FindGroup("Sound"));
  o->SetActive(true);
  return reactor;
}

void ReactorPrefab::OnEnable() {
  subscriptions_.push_back(EventsController::ReactorDead.Subscribe([this] { PlayReactorDead(); }));
  subscriptions_.push_back(EventsController::RoundRestarted.Subscribe([this] { ResetReactor(); }));
  ResetReactor();
}

// Sets the trigger directly, so currentState keeps its old value. OnEnable appends its
// subscriptions, so they are emptied here to keep one pair for each time the reactor is enabled.
void ReactorPrefab::OnDisable() {
  if (animator) animator->SetTrigger(State1);
  subscriptions_.clear();
  // The engine stops the routines of a disabled behaviour.
  poller_ = {};
}

void ReactorPrefab::ResetReactor() {
  if (animatorDead) {
    animatorDead->ResetTrigger(State6);
    // Our animators switch at the trigger: back to the set's idle state, so the
    // explosion does not draw over the standing reactor.
    animatorDead->SetController(
        std::shared_ptr<const Platform::AnimatorController>(ExplosionStates()));
  }
  if (reactorDeadImage) reactorDeadImage->sprite = Platform::Sprite{};
  CheckState(animator, State1);
  if (reactorImage) reactorImage->color = Helpers::Visible(reactorImage->color);
  // Set before the poller starts, since Poll ends as soon as it finds this false.
  alive = true;
  // One poller at a time: a retry resets twice, a quit leaves the old one running.
  if (poller_) StopCoroutine(poller_);
  poller_ = StartCoroutine(Poll());
  reactiorExplosionSound.Stop();
}

void ReactorPrefab::PlayReactorDead() {
  if (reactorImage) reactorImage->color = Helpers::Invisible(reactorImage->color);
  // The explosion trigger comes second, so currentState ends as "Explosion" and the State1 check
  // in the next ResetReactor goes through.
  CheckState(animator, State1);
  CheckState(animatorDead, State6);
  alive = false;
  if (poller_) StopCoroutine(poller_);
  poller_ = {};
  reactiorExplosionSound.PlayDelayed(kExplosionSoundDelay);
}

void ReactorPrefab::CheckState(Platform::Animator* anim, const std::string& state) {
  if (currentState == state) return;
  currentState = state;
  if (anim) anim->SetTrigger(state);
}

// Each limit belongs to the state above it: 0.1 gives State2, 0.3 gives State3 and 0.65 gives
// State5.
void ReactorPrefab::SetReactorState() {
  const double f = ReactorController::PercentHealthLost();
  const std::string* state = nullptr;
  if (f < 0.1) {
    state = &State1;
  } else if (f < 0.3) {
    state = &State2;
  } else if (f < 0.45) {
    state = &State3;
  } else if (f < 0.6) {
    state = &State4;
  } else if (f < 0.7) {
    state = &State5;
  }
  // From 0.7 up (and for a fraction that is not a number) the state stays.
  if (state) CheckState(animator, *state);
}

// Picks a state before the first pause, so a reset reactor does not wait half a second for its
// picture.
Platform::Routine ReactorPrefab::Poll() {
  while (alive) {
    SetReactorState();
    co_await Platform::WaitForSeconds{wait};
  }
}

}  // namespace Round
