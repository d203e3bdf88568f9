/*
 * Watches the screen size at the start of each frame and tells registered items whether the screen
 * is narrow. An item answers by changing its scale and position, and remembers the answer while
 * inactive so that enabling it can apply it. Registering triggers a round of calls at once, so a
 * new item need not wait for a resize.
 */
#include "outgame/shell/widgets/screen_ratio.h"

#include "engine/platform/screen.h"
#include "engine/scene/world.h"

namespace Ostrevan::Outgame {

ScreenRatio_4_3_Mngr::ScreenRatio_4_3_Mngr() {
    // Before the frame's layout, so that no frame is drawn with the old placement.
    World::Current().AddHook(FramePhase::Begin, [this] { Update(); });
}

ScreenRatio_4_3_Mngr* ScreenRatio_4_3_Mngr::instance() {
    return &World::Current().Service<ScreenRatio_4_3_Mngr>();
}

void ScreenRatio_4_3_Mngr::RegisterScreenRatio_4_3(Handle<IScreenRatio_4_3> item) {
    if (!item) return;
    _itemList.push_back(item);
    // Forces the round even though the screen size is unchanged.
    _badRatio = true;
    Update();
}

void ScreenRatio_4_3_Mngr::RemoveScreenRatio_4_3(const IScreenRatio_4_3* item) {
    // Entries whose object is gone are dropped in the same pass.
    std::erase_if(_itemList, [item](const IScreenRatio_4_3* listed) { return !listed || listed == item; });
}

void ScreenRatio_4_3_Mngr::Update() {
    // Lies just above 3:2, which is 1.5, so 3:2 and 4:3 (1.33) count as narrow while 16:10 (1.6)
    // counts as wide.
    constexpr float kNarrowestWide = 1.51f;
    if (!std::exchange(_badRatio, false) && _screenWidth == Screen::width() && _screenHeight == Screen::height())
        return;
    _screenWidth = Screen::width();
    _screenHeight = Screen::height();
    for (size_t index = _itemList.size(); index-- > 0;) {
        if (_itemList[index]) _itemList[index]->OnOffScreenRatio_4_3(Screen::aspect() < kNarrowestWide);
    }
}

void ScreenRatio_4_3::OnCreate() {
    // Must come before registering, which calls back at once and may already replace the scale.
    _initLocalScale = node()->LocalScale();
    ScreenRatio_4_3_Mngr::instance()->RegisterScreenRatio_4_3(this);
}

Vec3 ScreenRatio_4_3::WantedScale() const {
    if (!_safeArea) return _onScreenRatio_4_3 ? _changeLocalScaleTo : _initLocalScale;
    const Vec3& safe = _safeArea->LocalScale();
    // A safe area scaled by 1.25 on x and y gives 0.8 on both, and the two cancel out.
    return SqrLength(safe) > SqrLength(kOne3) ? Vec3(1 / safe.x, 1 / safe.y, 1) : _initLocalScale;
}

// The shift is applied as a change, so that it holds on a node that is also anchored to the screen's edge.
void ScreenRatio_4_3::OnOffScreenRatio_4_3(bool onOff) {
    _onScreenRatio_4_3 = onOff;
    if (!node()->IsActiveInTree()) return;
    if (_changeLocalScale) node()->SetLocalScale(WantedScale());

    const glm::ivec2 shift(onOff && _addLocalPosX ? _addToLocalPosX : 0, onOff && _addLocalPosY ? _addToLocalPosY : 0);
    // Only the difference from the shift already applied is added. With a shift of 40, turning
    // narrow adds 40, a repeated call adds 0, and turning wide adds -40.
    const glm::ivec2 change = shift - std::exchange(_shift, shift);
    node()->SetLocalPosition(node()->LocalPosition() + Vec3(change, 0));
    Widget* widget = node()->GetComponent<Widget>();
    if (!widget) return;
    // The anchors move along with the node; otherwise the next layout would put an anchored widget
    // back.
    widget->leftAnchor.absolute += change.x;
    widget->rightAnchor.absolute += change.x;
    widget->bottomAnchor.absolute += change.y;
    widget->topAnchor.absolute += change.y;
}

}  // namespace Ostrevan::Outgame
