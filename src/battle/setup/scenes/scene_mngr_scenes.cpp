// The scene manager's pass-throughs to the engine's scenes.
#include "battle/setup/scenes/scene_mngr.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

namespace Ostrevan {

namespace {

// The position is the build index, so "root" must stay at RootSceneBuildIndex, which is 1.
constexpr std::string_view kScenesByBuildIndex[] = {"title", "root"};

std::string_view SceneName(int buildIndex) {
    // An index outside the table, such as -1 or 2, gives an empty name instead of reading past the
    // array. std::ssize is signed, so a negative index compares correctly.
    return buildIndex >= 0 && buildIndex < std::ssize(kScenesByBuildIndex) ? kScenesByBuildIndex[buildIndex] : "";
}

SceneMode ModeOf(bool additive) {
    return additive ? SceneMode::Additive : SceneMode::Single;
}

}  // namespace

int SceneMngr::GetSceneCount() {
    int count = 0;
    // IsLoaded adds 1 or 0, so a root whose scene is not loaded is left out of the count.
    for (const Node* root : World::Current().SceneRoots()) count += Scenes::IsLoaded(root->Name());
    return count;
}

std::string SceneMngr::GetActiveScene() {
    return Scenes::ActiveRoot()->Name();
}

void SceneMngr::SetActiveScene(int sceneBuildIndex) {
    Scenes::SetActive(SceneName(sceneBuildIndex));
}

bool SceneMngr::IsSceneLoaded(std::string_view scene) {
    return Scenes::IsLoaded(scene);
}

bool SceneMngr::IsRootSceneLoaded() {
    return IsSceneLoaded(SceneName(RootSceneBuildIndex));
}

void SceneMngr::LoadScene(int sceneBuildIndex, bool additive) {
    // The name is a string_view, so this goes to the overload below and not back to itself.
    LoadScene(SceneName(sceneBuildIndex), additive);
}

void SceneMngr::LoadScene(std::string_view sceneName, bool additive) {
    Scenes::Load(std::string(sceneName), ModeOf(additive));
}

Task SceneMngr::LoadSceneAsync(int sceneBuildIndex, bool additive) {
    return Scenes::LoadAsync(std::string(SceneName(sceneBuildIndex)), ModeOf(additive));
}

void SceneMngr::UnloadSceneAsync(std::string_view scene) {
    Scenes::Unload(scene);
}

}  // namespace Ostrevan
