#pragma once

#include "engine/scene/world.h"

namespace Ostrevan {

// Lets a developer make the cloud operations fail, or pass over a conflict.
class DataMngrCloudTester {
public:
    enum class TestType {
        None = 0,
        LoginFail = 1,
        SaveFail = 2,
        SaveIgnoreConflict = 4,
        LoadFail = 8,
        LoadIgnoreConflict = 16,
        ForceSaveFail = 32,
    };

    static DataMngrCloudTester* instance() { return &World::Current().Service<DataMngrCloudTester>(); }

    void ToggleTest(TestType testType) { _tests ^= static_cast<int>(testType); }
    void ClearTest() { _tests = 0; }
    bool IsOnTest(TestType testType) const { return (_tests & static_cast<int>(testType)) != 0; }

private:
    int _tests = 0;
};

}  // namespace Ostrevan
