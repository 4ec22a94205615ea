#pragma once

namespace Platform {
class GameObject;
class Prefab;
}  // namespace Platform

namespace Core {

// The parent of every pop-up panel: the shell's safe area. Null while no shell runs.
Platform::GameObject* PopUpRoot();
// Takes the template from the pool under the pop-up root; null (nothing spawned)
// when the template is empty or no shell runs.
Platform::GameObject* SpawnPopUp(const Platform::Prefab& prefab);

}  // namespace Core
