/*
 * Keeps a single title alive, loads the root scene beside it, and unloads the title scene on
 * request.
 */
#include "outgame/shell/title/main_title.h"

#include "battle/setup/scenes/scene_mngr.h"

namespace Ostrevan::Outgame {

void MainTitle::OnCreate() {
    if (instance) return Engine::Destroy(this);
    instance = this;
}

Task MainTitle::LoadRoot() {
    // Until the title has been drawn.
    co_await NextFrame();
    co_await NextFrame();
    // Read before the root scene becomes active, or Destroy would unload the root scene instead of
    // the title.
    _titleScene = SceneMngr::GetActiveScene();
    co_await SceneMngr::LoadRootSceneAsync(true);
    SceneMngr::SetRootSceneActive();
}

void MainTitle::Destroy() {
    _loading.Stop();
    SceneMngr::UnloadSceneAsync(_titleScene);
}

}  // namespace Ostrevan::Outgame
