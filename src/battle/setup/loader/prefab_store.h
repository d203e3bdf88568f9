/*
 * Holds the folders and file names from which ResLoader builds its dictionaries; nothing is loaded
 * here.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/base/fields.h"
#include "engine/scene/component.h"

namespace Ostrevan {

// The root scene's catalogue of templates: which file holds each unit, theme and stage.
class PrefabStore : public Component {
public:
    // ResLoader skips an entry whose id is 0 or less.
    struct UnitFileName {
        int uId = 0;
        std::string unitViewDataFileName;

        OSV_FIELDS(uId, unitViewDataFileName)
    };
    // Here 0 is a usable id and only negative ones are skipped. One id may stand in several of the
    // scene lists, since the scene type is part of the loader's key.
    struct SceneFileName {
        int sceneId = 0;
        std::string sceneDataFileName;

        OSV_FIELDS(sceneId, sceneDataFileName)
    };

    // ResLoader adds the closing slash if a folder lacks it.
    std::string _unitPrefabPath = "Animation/Character Prefabs/";
    std::string _themePrefabPath = "Theme/";
    std::string _scenePrefabPath = "Scenes/";
    std::vector<UnitFileName> _unitFileNames;
    // There are no ids here: a theme's id is read from its template once that is loaded.
    std::vector<std::string> _themeSettingFileNames;
    std::vector<SceneFileName> _racingSceneFileNames;
    std::vector<SceneFileName> _stageSceneFileNames;
    std::vector<SceneFileName> _stageTutorialSceneFileNames;
    std::vector<SceneFileName> _testSceneFileNames;
    std::vector<SceneFileName> _towerSceneFileNames;
    std::vector<SceneFileName> _sprintSceneFileNames;

    OSV_FIELDS(_unitPrefabPath, _themePrefabPath, _scenePrefabPath, _unitFileNames, _themeSettingFileNames,
               _racingSceneFileNames, _stageSceneFileNames, _stageTutorialSceneFileNames, _testSceneFileNames,
               _towerSceneFileNames, _sprintSceneFileNames)
};

}  // namespace Ostrevan
