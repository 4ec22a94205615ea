/*
 * Checks which widget gets a press, release, click, drag or wheel turn. Tests place buttons, queue
 * pointer events with Pointer or Input::Push, and let Frame deliver them in the order they were
 * queued. The widgets answer through their events, which are counted or written to a log, so that
 * both missing and surplus events show. Hit tests rely on what is laid out and active, on the
 * order of siblings and roots, and on the clip of a scroll list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UITestFixture.h"

namespace Platform {
namespace {

// Records what reaches a button, in order.
struct Recorder {
  // Entries have the form name:event, shared by the buttons watched, so the order between two
  // buttons can be checked too.
  std::vector<std::string> log;
  std::vector<Subscription> subs;
  // The handlers keep a pointer to this Recorder, so it must stay where it is while events can
  // arrive. The name is copied into each handler.
  void Watch(Button* b) {
    std::string n = b->gameObject()->name;
    subs.push_back(b->onClick.Subscribe([this, n] { log.push_back(n + ":click"); }));
    subs.push_back(b->onPointerDown.Subscribe(
        [this, n](const PointerEventData&) { log.push_back(n + ":down"); }));
    subs.push_back(
        b->onPointerUp.Subscribe([this, n](const PointerEventData&) { log.push_back(n + ":up"); }));
    subs.push_back(b->onPointerExit.Subscribe(
        [this, n](const PointerEventData&) { log.push_back(n + ":exit"); }));
  }
};

using PointerTest = UITest;

// The button that took the press keeps it until the release. It gets the up event wherever the
// pointer is by then, and a click follows the up if the pointer is over it again.
TEST_F(PointerTest, ClickOnlyWhenReleasedOverTheButtonThatTookThePress) {
  Button* a = PlaceButton(root, "A", 100, 100);
  Button* b = PlaceButton(root, "B", 100, 400);
  Recorder r;
  r.Watch(a);
  r.Watch(b);

  // Plain tap.
  Pointer(PointerEvent::Type::Down, At(200, 150));
  Pointer(PointerEvent::Type::Up, At(200, 150));
  Frame();
  EXPECT_EQ(r.log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));

  // Pressed on A, slid onto B, released there: A gets exit and up, nobody a click.
  r.log.clear();
  Pointer(PointerEvent::Type::Down, At(200, 150));
  Pointer(PointerEvent::Type::Move, At(200, 450));
  Pointer(PointerEvent::Type::Up, At(200, 450));
  Frame();
  EXPECT_EQ(r.log, (std::vector<std::string>{"A:down", "A:exit", "A:up"}));

  // Slid off and back on before release: still a click. (The mouse was left over B.)
  r.log.clear();
  // The mouse still rests on B from the part before, so this first move is what logs B:exit.
  Pointer(PointerEvent::Type::Move, At(200, 150));
  Pointer(PointerEvent::Type::Down, At(200, 150));
  Pointer(PointerEvent::Type::Move, At(700, 150));
  Pointer(PointerEvent::Type::Move, At(200, 150));
  Pointer(PointerEvent::Type::Up, At(200, 150));
  Frame();
  EXPECT_EQ(r.log, (std::vector<std::string>{"B:exit", "A:down", "A:exit", "A:up", "A:click"}));
}

// The last argument of Pointer is the pointer id: 1 acts as a finger here and 0 as the mouse. A
// lifted finger is no longer anywhere, so an exit follows its click.
TEST_F(PointerTest, ALiftedTouchLeavesTheButtonButTheMouseStaysOverIt) {
  Button* a = PlaceButton(root, "A", 100, 100);
  Recorder r;
  r.Watch(a);
  Pointer(PointerEvent::Type::Down, At(200, 150), 1);
  Pointer(PointerEvent::Type::Up, At(200, 150), 1);
  Frame();
  EXPECT_EQ(r.log, (std::vector<std::string>{"A:down", "A:up", "A:click", "A:exit"}));
  r.log.clear();
  Pointer(PointerEvent::Type::Down, At(200, 150), 0);
  Pointer(PointerEvent::Type::Up, At(200, 150), 0);
  Frame();
  EXPECT_EQ(r.log, (std::vector<std::string>{"A:down", "A:up", "A:click"}));
}

TEST_F(PointerTest, PressedLookFollowsThePointerAndNonInteractableButtonsDoNotClick) {
  Button* a = PlaceButton(root, "A", 100, 100);
  Pointer(PointerEvent::Type::Down, At(200, 150));
  Frame();
  EXPECT_TRUE(a->isPressed());
  EXPECT_EQ(a->GetComponent<Image>()->StateTint(), a->pressedColor);
  // Still held down, but off the button: the pressed look goes away before the release.
  Pointer(PointerEvent::Type::Move, At(800, 150));
  Frame();
  EXPECT_FALSE(a->isPressed());
  // Ends the first press, so that the tap below starts from a clean state and the Recorder sees
  // nothing of this one.
  Pointer(PointerEvent::Type::Up, At(800, 150));
  Frame();

  Recorder r;
  r.Watch(a);
  a->SetInteractable(false);
  // The tint changes at once, without a Frame in between.
  EXPECT_EQ(a->GetComponent<Image>()->StateTint(), a->disabledColor);
  ASSERT_TRUE(UI::Click("A"));
  Frame();
  // Pointer events still arrive (for code that follows the finger), the click does not.
  EXPECT_EQ(r.log, (std::vector<std::string>{"A:down", "A:up"}));
  EXPECT_FALSE(a->isPressed());
}

// The state tint reaches the button's own icon and caption but stops at a nested button, which
// shows its own state. Inner stays interactable, so its image and text keep the plain white tint.
TEST_F(PointerTest, ADisabledButtonDimsWhatItShowsButNotTheControlsInsideIt) {
  Button* tier = Widgets::MakeIconButton(root, "NextTier", "icon/info", Colors::White);
  Label* caption = Widgets::MakeLabel(tier->gameObject(), "Caption", "Next", 30);
  Button* inner = PlaceButton(tier->gameObject(), "Inner", 0, 0);
  Image* icon = tier->gameObject()->Find("Icon")->GetComponent<Image>();
  Image* innerLook = inner->GetComponent<Image>();
  Label* innerCaption = inner->gameObject()->Find("Text")->GetComponent<Label>();

  tier->SetInteractable(false);
  EXPECT_EQ(icon->StateTint(), tier->disabledColor);
  EXPECT_EQ(caption->StateTint(), tier->disabledColor);
  EXPECT_EQ(innerLook->StateTint(), Colors::White);
  EXPECT_EQ(innerCaption->StateTint(), Colors::White);

  tier->SetInteractable(true);
  EXPECT_EQ(icon->StateTint(), Colors::White);
  EXPECT_EQ(caption->StateTint(), Colors::White);
}

struct HitCase {
  const char* what;
  // The last argument is the screen built for the case, not the fixture's root, so whatever is
  // added to it goes away with the case.
  std::function<void(Button* back, Button* front, GameObject* root)> arrange;
  const char* expected;  // which button clicks; "" for none
};

TEST_F(PointerTest, TheTopmostTargetTakesThePointerUnlessHiddenOrBlocked) {
  // The tap lands where Back and Front overlap. Disabling a button does not open the way to the
  // one behind it, while deactivating it or clearing raycastTarget does.
  const HitCase cases[] = {
      {"front covers back", [](Button*, Button*, GameObject*) {}, "Front"},
      {"inactive front lets the pointer through",
       [](Button*, Button* f, GameObject*) { f->gameObject()->SetActive(false); }, "Back"},
      {"non-interactable front still covers",
       [](Button*, Button* f, GameObject*) { f->SetInteractable(false); }, ""},
      {"front that is no raycast target lets it through",
       [](Button*, Button* f, GameObject*) { f->GetComponent<Image>()->raycastTarget = false; },
       "Back"},
      {"a modal panel blocks everything behind it",
       [](Button*, Button*, GameObject* root) {
         // Made after both buttons, so it lies on top of them.
         GameObject* modal = Widgets::MakeNode(root, "Modal");
         modal->AddComponent<InputBlocker>();
       },
       ""},
      {"the modal panel's own buttons still work",
       [this](Button*, Button*, GameObject* root) {
         GameObject* modal = Widgets::MakeNode(root, "Modal");
         modal->AddComponent<InputBlocker>();
         // Placed at the same spot as Front, so the same tap shows that a blocker stops what is
         // behind it and not its own children.
         PlaceButton(modal, "Retry", 100, 100);
       },
       "Retry"},
      {"an inactive modal panel blocks nothing",
       [](Button*, Button*, GameObject* root) {
         GameObject* modal = Widgets::MakeNode(root, "Modal");
         modal->AddComponent<InputBlocker>();
         modal->SetActive(false);
       },
       "Front"},
  };
  for (const auto& c : cases) {
    GameObject* screen = Widgets::MakeNode(root, "Case");
    // Larger than Front and with the same corner, so the tap point is inside both.
    Button* back = PlaceButton(screen, "Back", 100, 100, 600, 300);
    Button* front = PlaceButton(screen, "Front", 100, 100);
    c.arrange(back, front, screen);
    std::string clicked;
    std::vector<Subscription> subs;
    // Collected after arrange has run, so a button it adds, such as Retry, is watched as well.
    for (Button* b : screen->GetComponentsInChildren<Button>(true)) {
      // Names are appended, so a tap that clicked two buttons would show both and fail the
      // comparison.
      subs.push_back(b->onClick.Subscribe([&clicked, b] { clicked += b->gameObject()->name; }));
    }
    Pointer(PointerEvent::Type::Down, At(200, 150));
    Pointer(PointerEvent::Type::Up, At(200, 150));
    Frame();
    EXPECT_EQ(clicked, c.expected) << c.what;
    // The next case puts its buttons in the same place, where these would compete for the tap.
    GameObject::Destroy(screen);
    Frame();
  }
}

TEST_F(PointerTest, HigherSortOrderRootsAreAskedFirst) {
  Button* below = PlaceButton(root, "Below", 100, 100);
  UIRoot* overlay = Widgets::MakeRoot("Overlay");
  overlay->sortOrder = 10;
  Button* above = PlaceButton(overlay->gameObject(), "Above", 100, 100);
  int belowClicks = 0, aboveClicks = 0;
  Subscription s1 = below->onClick.Subscribe([&] { ++belowClicks; });
  Subscription s2 = above->onClick.Subscribe([&] { ++aboveClicks; });
  // The tap is aimed at the place of Below, but goes to whatever is topmost there. Above covers it
  // because its root has the higher sortOrder.
  ASSERT_TRUE(UI::Click("Below"));
  Frame();
  EXPECT_EQ(belowClicks, 0);
  EXPECT_EQ(aboveClicks, 1);
}

TEST_F(PointerTest, DraggingAListScrollsItWithoutClickingTheEntryUnderTheFinger) {
  ScrollList* list = Widgets::MakeScrollList(root, "List");
  Widgets::RectOf(list->gameObject())->Stretch(0, 200, 0, 1220);  // 500 tall
  std::vector<Button*> entries;
  for (int i = 0; i < 10; ++i) {
    Button* b = Widgets::MakeButton(list->content->gameObject(), "Entry" + std::to_string(i), "x");
    Widgets::RectOf(b->gameObject())->sizeDelta = {0, 150};
    entries.push_back(b);
  }
  int clicks = 0;
  std::vector<Subscription> subs;
  for (Button* b : entries) subs.push_back(b->onClick.Subscribe([&] { ++clicks; }));
  Frame();
  // Ten entries of 150 with nine gaps of 16 make 1644. Less the visible 500, that leaves 1144 to
  // scroll.
  EXPECT_FLOAT_EQ(list->MaxOffset(), 10 * 150 + 9 * 16 - 500);

  // Presses an entry and drags up by 600 - 300 = 300. The content follows the finger, so the same
  // entry is still under it at the release; the drag itself is what rules out the click.
  Pointer(PointerEvent::Type::Down, At(500, 600));
  Pointer(PointerEvent::Type::Move, At(500, 500));
  Pointer(PointerEvent::Type::Move, At(500, 300));
  Pointer(PointerEvent::Type::Up, At(500, 300));
  Frame();
  EXPECT_EQ(clicks, 0);
  EXPECT_FLOAT_EQ(list->scrollOffset(), 300);

  // The wheel scrolls too, and never past either end.
  Input::Push(PointerEvent{PointerEvent::Type::Scroll, At(500, 400), 0, {0, 10}});
  Frame();
  EXPECT_FLOAT_EQ(list->scrollOffset(), 0);
  // A negative wheel delta goes toward the end and a positive one back to the start. Both amounts
  // overshoot, so the offset stops at 1144 and at 0.
  Input::Push(PointerEvent{PointerEvent::Type::Scroll, At(500, 400), 0, {0, -100}});
  Frame();
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->MaxOffset());

  // Entries scrolled out of view cannot be tapped through the clip.
  Frame();
  // Entry0 is now 1144 higher than at the start, far above the list's top edge. The tap is sent,
  // so Click is true, but the entry does not get it.
  ASSERT_TRUE(UI::Click("Entry0"));
  Frame();
  EXPECT_EQ(clicks, 0);
  // The last entry ends at the list's bottom edge and is in view, which shows that taps still work
  // after scrolling.
  ASSERT_TRUE(UI::Click("Entry9"));
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, AListPastTheEndOfContentThatShrankIsBroughtBackByTheNextLayout) {
  ScrollList* list = Widgets::MakeScrollList(root, "List");
  Widgets::RectOf(list->gameObject())->Stretch(0, 200, 0, 1220);  // 500 tall
  std::vector<GameObject*> entries;
  for (int i = 0; i < 10; ++i) {
    GameObject* e = Widgets::MakeNode(list->content->gameObject(), "Entry" + std::to_string(i));
    Widgets::RectOf(e)->sizeDelta = {0, 150};
    entries.push_back(e);
  }
  Frame();
  // Far past the end, so the offset is cut to the maximum of 1144.
  list->SetScrollOffset(1e6f);
  ASSERT_FLOAT_EQ(list->scrollOffset(), 10 * 150 + 9 * 16 - 500);

  // Nothing is drawn, so nothing lays the UI out until a screenshot (or a tap) does.
  RenderSystem::SetDrawMode(RenderSystem::DrawMode::OnDemand);
  // Four entries remain, 4 * 150 + 3 * 16 = 648 tall. The maximum falls to 148 while the offset is
  // still the old 1144.
  for (int i = 4; i < 10; ++i) entries[i]->SetActive(false);
  Frame();
  UIEventSystem::LayoutAll();
  EXPECT_FLOAT_EQ(list->MaxOffset(), 4 * 150 + 3 * 16 - 500);
  EXPECT_FLOAT_EQ(list->scrollOffset(), list->MaxOffset());
  // The offset is applied by moving the content up. The same pass that corrects it must also place
  // the entries: the last one ends at 200 + 648 - 148 = 700, the list's bottom edge.
  EXPECT_FLOAT_EQ(list->content->anchoredPosition.y, -list->MaxOffset());
  // ... and laid out where it now stands.
  EXPECT_FLOAT_EQ(Widgets::RectOf(entries[3])->ScreenRect().Bottom(),
                  Widgets::RectOf(list->gameObject())->ScreenRect().Bottom());
}

}  // namespace
}  // namespace Platform
