/*
 * Runs the player's controls for a defense battle: the lists of things to summon, the touch pad,
 * the unit mode and the markers for selected units and move targets. Handlers, button infos and
 * the map come in from outside and are passed on to the widgets, nearly all of which may be
 * missing. Each click on an opener or a list ends in HideButtons, which keeps at most one list
 * with an opener showing. Close empties all that was handed in and then resets the view.
 */
#include "battle/ui/panels/defense_input_mngr.h"

#include <ranges>

#include "battle/ui/hud/target.h"
#include "battle/ui/input/touch_pad.h"
#include "battle/ui/panels/defense_summon_button_list.h"
#include "engine/ui/layout.h"
#include "outgame/shell/widgets/button_handler.h"

namespace Ostrevan::Ingame::UI {

// Built afresh on each call, so it follows the fields as they are now. Either half of a pair may
// be null.
std::array<DefenseInputMngr::Category, 4> DefenseInputMngr::Categories() const {
    return {{{_showTowerButtons, _towerButtons},
             {_showUnitFactoryTypes, _unitFactoryButtons},
             {_showSpellButtons, _spellButtons},
             {_showHeroButtons, _heroButtons}}};
}

void DefenseInputMngr::OnCreate() {
    for (const Category& category : Categories()) {
        Outgame::SetClickHandler(category.opener, [this, list = Handle(category.list)] { ToggleButtons(list); });
        if (category.list) category.list->SetClickHandler([this] { HideButtons(false); });
    }
}

void DefenseInputMngr::SetHandlers(View::DefenseInputHandlers handlers) {
    // The touch pad must get the handlers while they are whole: the two moves below empty members
    // of the same struct.
    if (_touchPad) _touchPad->SetHandlers(handlers);
    _onSummonCategoryChanged = std::move(handlers.onSummonCategoryChanged);
    if (_unitMode) _unitMode->SetClickHandler(std::move(handlers.onUnitModeClicked));
}

void DefenseInputMngr::SetButtonInfos(const Infos& towerInfos, const Infos& shortRangeUnitFactoryInfos,
                                      const Infos& longRangeUnitFactoryInfos, const Infos& spellInfos,
                                      const Infos& heroInfos) {
    // Both ranges share one list, short range first: with 2 short and 3 long, the long ones start
    // at index 2.
    Infos factoryInfos = shortRangeUnitFactoryInfos;
    factoryInfos.insert(factoryInfos.end(), longRangeUnitFactoryInfos.begin(), longRangeUnitFactoryInfos.end());

    if (_towerButtons) _towerButtons->SetButtonInfos(towerInfos);
    if (_unitFactoryButtons) _unitFactoryButtons->SetButtonInfos(std::move(factoryInfos));
    if (_spellButtons) _spellButtons->SetButtonInfos(spellInfos);
    if (_heroButtons) _heroButtons->SetButtonInfos(heroInfos);
}

void DefenseInputMngr::SetTouchPadMap(UseMap::UseMapCam* useMapCam, Setting::MapSetting* mapSetting) {
    // A null map hides the whole panel, and the touch pad is still told, so that it drops the old
    // map.
    node()->SetActive(mapSetting != nullptr);
    if (!_touchPad) return;
    _touchPad->SetUseMapCam(useMapCam);
    _touchPad->SetMapSetting(mapSetting);
}

// Gives the rects as fractions of the screen: on a 1000 by 500 screen starting at 0, a button from
// (100, 50) to (200, 100) becomes (0.1, 0.1) to (0.2, 0.2). The list comes back empty when the
// screen has no size.
void DefenseInputMngr::DrawnRects(std::vector<Rect>& rects) const {
    rects.clear();
    const Rect screen = UiSpace::ScreenRect();
    const Vec2 size = screen.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The panel's own children are its buttons, its lists, the portrait, the touch pad and the markers that stand
    // over the units: the last two are the map itself.
    const Node& panel = *node();
    for (int index = 0; index < panel.ChildCount(); ++index) {
        const Node* child = panel.Child(index);
        if (!child || !child->IsActiveInTree() || (_touchPad && child == _touchPad->node()) ||
            child->GetComponent<Target>())
            continue;
        if (const std::optional<Rect> bounds = RelativeBounds(nullptr, *child))
            rects.push_back({(bounds->min - screen.min) / size, (bounds->max - screen.min) / size});
    }
}

bool DefenseInputMngr::Handled() const {
    return _touchPad && _touchPad->Held();
}

void DefenseInputMngr::Close() {
    // Handlers go first, so that none of the old ones is left to be called while the rest is
    // cleared.
    SetHandlers({});
    SetButtonInfos({}, {}, {}, {}, {});
    SetTouchPadMap(nullptr, nullptr);
    ResetUI();
}

void DefenseInputMngr::ResetUI() {
    HideUnitMode();
    HideButtons(true);
    if (_touchPad) _touchPad->ResetTouchPad();
    if (_towerCount) _towerCount->Reset();
    if (_barracksCount) _barracksCount->Reset();
}

void DefenseInputMngr::UpdateView(float /*elapsedTime*/) {
    if (_spellButtons) _spellButtons->UpdateCool();
    if (_heroButtons) _heroButtons->UpdateCool();
}

void DefenseInputMngr::ShowUnitMode(Info* info, bool enableSummonPosSelector) {
    if (_unitMode) _unitMode->Set(info);
    EnableSummonPosSelector(enableSummonPosSelector);
}

void DefenseInputMngr::HideUnitMode(const Info* info) {
    // Only when the unit mode reports that it hid this info are the markers, the move spot and the
    // position selector cleared too.
    if (_unitMode && _unitMode->Hide(info)) HideUnitMode();
}

void DefenseInputMngr::HideUnitMode() {
    if (_unitMode) _unitMode->Hide();
    HideSelectedFxs(nullptr);
    HideMovePos();
    EnableSummonPosSelector(false);
}

void DefenseInputMngr::EnableSummonPosSelector(bool onOff) {
    if (_touchPad) _touchPad->EnableSummonPosSelector(onOff);
}

// A list without an opener could not be brought back by the player, so it is shown rather than
// hidden; forced shows it again even when it is on.
void DefenseInputMngr::HideButtons(bool forced) {
    for (const auto& [opener, list] : Categories()) {
        if (!list) continue;
        if (opener)
            list->HideList();
        else if (forced || !list->IsOn())
            list->ShowList();
    }
}

void DefenseInputMngr::ToggleButtons(DefenseSummonButtonList* buttons) {
    // Read before HideButtons closes the list; read after, an open list would look closed and a
    // second click would open it again.
    const bool opens = buttons && !buttons->IsOn();
    HideButtons(false);
    if (opens) buttons->ShowList();
    Parts::Call(_onSummonCategoryChanged);
}

void DefenseInputMngr::ShowSelectedFx(int memberIndex, Node* anchor) {
    // The signed size keeps a negative index from turning into a huge one; with 3 markers, 0 to 2
    // pass.
    if (memberIndex < 0 || memberIndex >= std::ssize(_selectedFxs)) return;
    if (Target* marker = _selectedFxs[memberIndex]) marker->Set(anchor);
}

void DefenseInputMngr::HideSelectedFxs(const void* key) {
    _selectedSquadKey = key;
    for (Target* marker : std::views::reverse(_selectedFxs)) {
        if (marker) marker->Set(nullptr);
    }
}

void DefenseInputMngr::ShowMovePos(Vec3 pos, float duration) {
    if (!_movePosFx || !node()->IsActiveInTree()) return;
    // The earlier wait must end first. A 2 second mark followed by another at 1.5 seconds would
    // otherwise be hidden half a second later.
    _showingMovePos.Stop();
    _showingMovePos = StartStep(ShowingMovePos(pos, duration));
}

Task DefenseInputMngr::ShowingMovePos(Vec3 pos, float duration) {
    if (!_movePosTr) _movePosTr = Node::Create("MovePos", node());
    _movePosTr->SetPosition(pos);
    _movePosFx->Set(_movePosTr);
    co_await Seconds(duration);
    // This also stops the step that is running here, so nothing may follow it.
    HideMovePos();
}

void DefenseInputMngr::HideMovePos() {
    if (_movePosFx) _movePosFx->Set(nullptr);
    _showingMovePos.Stop();
}

}  // namespace Ostrevan::Ingame::UI
