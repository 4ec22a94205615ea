#pragma once

namespace Platform {
class GameObject;
}

namespace Core {
class GameController;
}

namespace PlayerServices {

// The player services' part of the main scene: the consent flow (its panel above
// everything else), the reward offers (the process's ad controller, the daily offer's
// controller, the gem widgets of the landing page and the round view, the round-over
// bonus) and the daily-reward calendar. Build it after the shell, with the main canvas, the landing
// page and the round view. The widgets are found as
//   MainMenu/Pages/Landing/GemReward, MainMenu/Pages/Landing/DailyGemReward,
//   RoundView/GemReward (each with Title, Button/Text),
//   ConsentCanvas/ConsentPanel/..., safeArea/DailyReward/...
void BuildPlayerServices(Platform::GameObject* canvas, Platform::GameObject* landingPage,
                         Platform::GameObject* roundView, Core::GameController* shell);

// The settings panel's way to the consent panel: shows it when the scene's consent
// controller is there, and says whether it opened.
bool OpenConsentPanel();

}  // namespace PlayerServices
