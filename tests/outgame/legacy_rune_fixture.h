/*
 * Supplies the rune tests with a complete older rune screen written as JSON, and with a fixture
 * that opens it and reads it back. The constructor builds the button and row templates under the
 * names that the screen's JSON refers to, then Open creates the screen. After that the tests reach
 * the parts by node name, the list through Shown and the card's slots through Slot. The node
 * names, the "$" paths and the strings used in the tests therefore have to change together.
 */
#pragma once

#include "outgame/collection/legacy/rune_mode.h"
#include "outgame/legacy_screens.h"

namespace Ostrevan::Outgame::Testing {

// A rune button, a row of four, and the rune screen with three card slots, a clipped list and its four pop-ups.
inline constexpr std::string_view kRuneButton = R"({"name": "Rune", "Widget": {"size": [110, 110]}, "Button": {},
    "RuneButton": {"button": "$", "upgradeButton": "$Up", "newFx": "$New", "selected": "$Selected"},
    "children": [{"name": "Up", "Widget": {"size": 40}, "Button": {}}, {"name": "New"}, {"name": "Selected"}]})";
// The row is 480 wide with cells of 120, so exactly four buttons fit side by side.
inline constexpr std::string_view kRuneGroup = R"({"name": "Group", "Widget": {"size": [480, 120]},
    "Grid": {"cell": [120, 120]}, "RuneButtonGroup": {"_grid": "$"}})";
// This text goes into the screen three times, so its node names are not unique there. A test
// should reach a slot through Slot(index) and not by name.
inline constexpr std::string_view kSlot = R"({"name": "Slot", "Widget": {"size": 100}, "Button": {},
    "TweenRotation": {"enabled": false, "style": "ping-pong"},
    "RuneOfCard": {"button": "$", "iconGrade": "$Grade", "iconStat": "$Stat", "gradeLabel": "$GradeText", "rocking": "$:TweenRotation"},
    "children": [{"name": "Grade", "Sprite": {}}, {"name": "Stat", "Sprite": {}}, {"name": "GradeText", "Label": {}}]})";

// {0} is the row template's name and {1} the slot, which is used three times. Braces meant for the
// JSON are doubled here, while kSlot keeps single ones because fmt does not scan its arguments.
// The "$" paths start at the node that holds the component: "$Currency" in RuneSell is a child of
// "Sell", not of the screen. The list is clipped to 260 in height with rows of 120, so two rows
// fit whole and 20 are left of a third.
inline std::string RuneScreen(std::string_view groupTemplate = "older/rune_group") {
    return fmt::format(R"({{"name": "Runes",
    "RuneMode": {{"_cardRuneGrid": "$Slots", "_runeGrid": "$List/Grid", "_runePrefab": "older/rune_button",
                 "_runeGroupPrefab": "{0}", "_runeCount": "$Count", "_runeOfCardCursor": "$Cursor",
                 "_runeOfCardUpgrade": "$SlotUpgrade", "_runeOfCardUnequip": "$SlotUnequip", "_runeEquip": "$Equip",
                 "_runeSell": "$Sell", "_runeUpgrade": "$Upgrade", "_runeUnequip": "$Unequip", "_runeTooltip": "$Tip",
                 "_newRuneFxPlayed": "$Seen", "_runeCountOkColor": "#FFFFFF", "_runeCountNotOkColor": "#FF0000"}},
    "children": [
        {{"name": "Slots", "Grid": {{"cell": 110}}, "children": [{1}, {1}, {1}]}},
        {{"name": "List", "Widget": {{"size": [500, 260]}}, "Panel": {{"clips": true, "clipSize": [500, 260]}},
          "ScrollView": {{"movement": "vertical"}}, "children": [{{"name": "Grid", "Grid": {{"cell": [480, 120]}}}}]}},
        {{"name": "Count", "Label": {{}}}}, {{"name": "Cursor", "active": false}},
        {{"name": "SlotUpgrade", "Widget": {{}}, "Button": {{}}}}, {{"name": "SlotUnequip", "Widget": {{}}, "Button": {{}}}},
        {{"name": "Equip", "RuneEquip": {{"_overrideWarning": "$Warning", "_cardRuneEquip": "$Flying"}},
          "children": [{{"name": "Warning", "DialogYesNo": {{}}}},
                       {{"name": "Flying", "TweenScale": {{"duration": 0.3}}, "RuneOfCard": {{}}}}]}},
        {{"name": "Sell", "RuneSell": {{"_deleteAni": "$Bin", "_deleteButton": "$Delete", "_sellPrice": "$Price",
                                      "_gemRpointSwitch": "$Currency", "_particleStart": "$Delete"}},
          "children": [{{"name": "Bin", "Sprite": {{}}, "SpriteAnimation": {{"loop": false}}}},
                       {{"name": "Currency", "GemRpointSwitch": {{"_gemObjs": ["$GemCounter"], "_runePointObjs": ["$RunePoints"],
                                                                "_particle": "$System", "_particleParam": {{}}}},
                         "children": [{{"name": "GemCounter"}}, {{"name": "RunePoints", "active": false}},
                                      {{"name": "System", "SpriteParticleSystem": {{"_template": "$Icon"}}}},
                                      {{"name": "Icon", "active": false, "TweenPosition": [{{}}, {{}}],
                                        "SpriteParticle": {{"_spread": "$", "_absorb": "$:TweenPosition[1]"}}}}]}},
                       {{"name": "Delete", "Widget": {{"size": 100}}, "Button": {{}}}}, {{"name": "Price", "Label": {{}}}}]}},
        {{"name": "Upgrade", "active": false,
          "RuneUpgrade": {{"runePointGauge": "$Gauge", "runePointLabel": "$Points", "upgradeButton": "$Do",
                          "cancelButton": "$Cancel", "title": "$Title", "upgradableFx": "$Can", "upgradedFx": "$Done"}},
          "children": [{{"name": "Gauge", "ProgressBar": {{}}}}, {{"name": "Points", "Label": {{}}}},
                       {{"name": "Do", "Widget": {{}}, "Button": {{}}}}, {{"name": "Cancel", "Widget": {{}}, "Button": {{}}}},
                       {{"name": "Title", "Label": {{}}}}, {{"name": "Can"}}, {{"name": "Done"}}]}},
        {{"name": "Unequip", "active": false, "RuneUnequip": {{"_yesButton": "$Yes", "_noButton": "$No"}},
          "children": [{{"name": "Yes", "Widget": {{}}, "Button": {{}}}}, {{"name": "No", "Widget": {{}}, "Button": {{}}}}]}},
        {{"name": "Tip", "active": false, "RuneTooltip": {{}}}},
        {{"name": "Seen", "IntStore": {{"_key": "runes_seen"}}}}]}})",
                       groupTemplate, kSlot);
}

// Tests add the runes they need to the profile and then call Open themselves, so the constructor
// only prepares templates and texts. Until Open has run, screen is null and neither Slot nor
// anything read through it may be used.
class RuneScreens : public LegacyScreens {
protected:
    RuneScreens() {
        // Built by name before any screen exists: the screen's "_runePrefab" and
        // "_runeGroupPrefab" refer to these two names, not to nodes inside its own JSON.
        Templates::Build("older/rune_button", Json::Parse(kRuneButton).value());
        Templates::Build("older/rune_group", Json::Parse(kRuneGroup).value());
        LoadTexts("id,english\n178,Upgrade rune\n185,Upgraded!");
    }

    // The parameter lets a test open the screen with another row template, whose name goes into
    // "_runeGroupPrefab". One frame runs before the screen is returned, so a test sees it after
    // its first update. A further call replaces the pointer that the helpers use.
    Legacy::RuneMode* Open(std::string_view groupTemplate = "older/rune_group") {
        screen = Make<Legacy::RuneMode>(RuneScreen(groupTemplate));
        RunFrames(1);
        return screen;
    }
    // The buttons that show a rune, in the order of the list, and the table ids they show.
    std::vector<Legacy::RuneButton*> Shown() const {
        // The search for buttons takes in inactive ones, and a row has places for four, so both
        // checks are needed: the first drops rows not in use, the second the unused places of a
        // row that is not full. The pointers hold only until the screen rebuilds its list, so call
        // this again after an equip or a sale.
        std::vector<Legacy::RuneButton*> shown;
        for (Legacy::RuneButtonGroup* group : Parts<Legacy::RuneButtonGroup>("List")) {
            if (!group->node()->IsActive()) continue;
            for (Legacy::RuneButton* button : group->node()->GetComponentsInChildren<Legacy::RuneButton>(true)) {
                if (button->node()->IsActive()) shown.push_back(button);
            }
        }
        return shown;
    }
    // A button's node is named after the table id of its rune, so two runes of the same kind give
    // the same name twice.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const Legacy::RuneButton* button : Shown()) names.push_back(button->node()->Name());
        return names;
    }
    Legacy::RuneOfCard* Slot(int index) const { return screen->GetCardRunes().at(index); }
    bool Active(std::string_view name) const { return root->FindDeep(name)->IsActive(); }

    Legacy::RuneMode* screen = nullptr;
};

}  // namespace Ostrevan::Outgame::Testing
