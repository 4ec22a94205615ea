#pragma once

namespace Platform {
class GameObject;
}

namespace Core {
class GameController;
}

namespace PlayerServices {

// The player services' part of the main scene: the consent flow (its panel above
// everything else, and the settings panel's way to open it), the reward offers (the
// process's ad controller, the daily offer's controller, the gem widgets of the
// landing page and the round view, the round-over bonus) and the daily-reward
// calendar. Build it after the shell, with the main canvas, the landing page and the
// round view. The widgets are found as
//   MainMenu/Pages/Landing/GemReward, MainMenu/Pages/Landing/DailyGemReward,
//   RoundView/GemReward (each with Title, Button/Text),
//   ConsentCanvas/ConsentPanel/..., safeArea/DailyReward/...
void BuildPlayerServices(Platform::GameObject* canvas, Platform::GameObject* landingPage,
                         Platform::GameObject* roundView, Core::GameController* shell);

}  // namespace PlayerServices
