#pragma once

#include "engine/ui/widget.h"

namespace Ostrevan::Outgame {

class IScreenRatio_4_3 {
public:
    virtual void OnOffScreenRatio_4_3(bool onOff) = 0;

protected:
    ~IScreenRatio_4_3() = default;
};

// Tells its items whenever the screen becomes narrow (4:3 or 3:2) or wide again. There is one in each world.
class ScreenRatio_4_3_Mngr {
public:
    ScreenRatio_4_3_Mngr();
    static ScreenRatio_4_3_Mngr* instance();

    void RegisterScreenRatio_4_3(Handle<IScreenRatio_4_3> item);
    void RemoveScreenRatio_4_3(const IScreenRatio_4_3* item);

private:
    void Update();

    int _screenWidth = 0;
    int _screenHeight = 0;
    bool _badRatio = false;
    std::vector<Handle<IScreenRatio_4_3>> _itemList;
};

// Scales or shifts its node on a narrow screen.
class ScreenRatio_4_3 : public Component, public IScreenRatio_4_3 {
public:
    void OnOffScreenRatio_4_3(bool onOff) override;

    OSV_FIELDS(Optional(_safeArea), _changeLocalScale, _changeLocalScaleTo, _addLocalPosX, _addToLocalPosX,
               _addLocalPosY, _addToLocalPosY)

private:
    void OnCreate() override;
    void OnEnable() override { OnOffScreenRatio_4_3(_onScreenRatio_4_3); }
    void OnDestroy() override { ScreenRatio_4_3_Mngr::instance()->RemoveScreenRatio_4_3(this); }
    Vec3 WantedScale() const;

    Handle<Node> _safeArea;  // When set, the node only undoes that one's enlargement.
    bool _changeLocalScale = false;
    Vec3 _changeLocalScaleTo = kOne3;
    bool _addLocalPosX = false;
    int _addToLocalPosX = 0;
    bool _addLocalPosY = false;
    int _addToLocalPosY = 0;

    Vec3 _initLocalScale;
    glm::ivec2 _shift;  // As applied.
    bool _onScreenRatio_4_3 = false;
};

}  // namespace Ostrevan::Outgame
