#pragma once

namespace Platform {
class GameObject;
class Prefab;
}  // namespace Platform

namespace Managers {

class ManagerDetailsPanel;

// The templates of the manager screens, in the 1080×1920 reference frame. Card-sized
// widgets are kCardWidth × kCardHeight, two to a row.
inline constexpr float kCardWidth = 490;
inline constexpr float kCardHeight = 360;

// The card widget "ManagerCard" (renamed "Manager<Id>" while it shows a card):
// Background, Portrait, NameBox/Name, Rarity, Stars/{Star1..Star5}, Skill1..Skill3,
// Selected (the highlight), RareGlow and LegendaryGlow; a tap anywhere is its button.
const Platform::Prefab& ManagerCardTemplate();
// The free-slot placeholder "EmptySlot".
const Platform::Prefab& EmptySlotTemplate();
// The slot widget "UnlockSlot" (the whole widget is its button) with its price "Cost".
const Platform::Prefab& UnlockSlotTemplate();
// The draw pop-up "GetNewManager": Panel/{TierOne, TierTwo, TierThree} (each a button
// with its price in "Cost") and Panel/Close.
const Platform::Prefab& GetNewManagerTemplate();
// The reveal panel "NewManagerReveal": Panel/Manager (a card widget) and Panel/Close.
const Platform::Prefab& NewManagerRevealTemplate();
// The merge panel "MergeManager": Panel/List/Content (the card widgets), Panel/Merge
// and Panel/Close.
const Platform::Prefab& MergeManagerTemplate();
// The sell panel "ManagerSell": Panel/List/Content (the card widgets), Panel/Value,
// Panel/Sell and Panel/Close.
const Platform::Prefab& ManagerSellTemplate();
// The sale confirmation "ManagerSellConfirm": Panel/Text, Panel/Sell, Panel/Cancel and
// Panel/Close.
const Platform::Prefab& ManagerSellConfirmTemplate();

// Builds the managers page into `page` (a page node of the main menu) and returns it:
//   Buttons/{Hire, Merge, Sell}
//   List/Content/{EquippedTitle, Equipped, OwnedTitle, Owned}
// with the card widgets, the placeholder and the slot widget under Equipped and the
// owned cards under Owned.
ManagerDetailsPanel* BuildManagerPage(Platform::GameObject* page);

}  // namespace Managers
