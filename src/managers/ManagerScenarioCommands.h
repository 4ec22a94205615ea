#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Managers {

// Registers the manager cards' commands with the headless scenario runner through
// `registerCommand` (the game's bootstrap passes the runner's). Each needs the main
// scene's card controller. Cards are named by their Id (the first card drawn in a new
// save is 1, the next 2, ...).
//   draw-manager low|mid|high       takes the tier's price (25, 200, 400 gems) and draws
//   equip-manager ID                taps the card: it must end up equipped
//   unequip-manager ID              taps the card: it must end up owned, not equipped
//   merge-managers ID ID ID         merges the three into the first
//   merge-managers matching         merges the first three owned cards that can merge
//   sell-managers ID... | all       sells the listed (or every owned) cards
//   buy-manager-slot                buys the next card slot
//   expect-managers FIELD VALUE     owned, equipped, slots, next-id (numbers); a number
//                                   may be prefixed with >=, <=, > or <
//   expect-manager ID FIELD VALUE   stars (number), rarity (Common, Rare, Legendary),
//                                   equipped (true or false)
//   expect-effect NAME VALUE        a game-wide effect (ArmorPercent ... PlusMaxHeat)
// A refused operation fails the command, saying why.
using ScenarioHandler = std::function<std::string(const std::vector<std::string>& arguments)>;
void RegisterScenarioCommands(
    const std::function<void(std::string name, ScenarioHandler handler)>& registerCommand);

}  // namespace Managers
