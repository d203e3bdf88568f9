/*
 * Passes a player's commands to the battle model and, after each call, reports it as a line of
 * text. Run goes the other way: it splits a line into words, chooses the command by the first and
 * calls the same method, so a replayed order is reported again. The words after the name are read
 * in the order in which that method prints them, so the two must change together. A line that
 * cannot be read throws before the model is touched.
 */
#include "drive/bot/orders.h"

#include <charconv>
#include <vector>

#include "battle/model/model_handler_impl.h"
#include "battle/model/summon/summon_to_input.h"
#include "battle/model/units/i_squad.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/defense_setting.h"
#include "battle/setup/records/map_setting.h"
#include "battle/setup/scenes/scene_mngr.h"
#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"

namespace Ostrevan::Driving {

using namespace Ingame;
using namespace Ingame::Model;

namespace {

// Runs of spaces give no empty words: "summon  2 " yields "summon" and "2". The words are views
// into the caller's text and must not outlive it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const size_t start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) break;
        line.remove_prefix(start);
        // The last word has no space after it, so find returns npos; the minimum turns that into
        // the length, which remove_prefix may safely take.
        const size_t end = std::min(line.find(' '), line.size());
        words.push_back(line.substr(0, end));
        line.remove_prefix(end);
    }
    return words;
}

template <class Number>
Number Parse(std::string_view word, std::string_view line) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word has to be used up: as an int, "1.5" stops at the point and is refused, and so
    // is a number out of range.
    if (error != std::errc() || end != word.data() + word.size()) throw DriveError(fmt::format("no order: {}", line));
    return number;
}

}  // namespace

void Orders::Hear(std::string line) const {
    if (onOrder) onOrder(line);
}

void Orders::Attack() {
    _model.UserAttack();
    Hear("attack");
}

void Orders::AttackEnd() {
    _model.UserAttackEnd();
    Hear("attack-end");
}

void Orders::MoveStart() {
    _model.UserMoveStart();
    Hear("move-start");
}

// The shortest text that reads back as the same floats.
void Orders::Move(const Vec3& dir) {
    _model.UserMove(dir);
    Hear(fmt::format("move {} {} {}", dir.x, dir.y, dir.z));
}

void Orders::MoveEnd() {
    _model.UserMoveEnd();
    Hear("move-end");
}

void Orders::Summon(int button) {
    _model.UserSummon(button);
    Hear(fmt::format("summon {}", button));
}

void Orders::Place(Category category, int entry, int blockX, int blockZ) {
    auto& input = *_model.node()->GetComponent<SummonToInput>();
    Node& stage = *SceneMngr::instance()->GetIngameRoot();
    auto& map = *stage.GetComponentInChildren<Setting::MapSetting>(true);
    auto& setting = *stage.GetComponentInChildren<Setting::DefenseSetting>(true);
    ISummonInfo* info = input.GetSummonInfo(category, entry);
    // Thrown before anything is selected or reported, so a failed placing leaves no line behind.
    if (!info) throw DriveError(fmt::format("there is no entry {} of kind {}", entry, static_cast<int>(category)));
    input.SelectSummon(info);
    const Vec3 pos = _model.GetBlockCenterPosWithFloor(kDefenseWorld, blockX, blockZ);
    info->Summon(_model.GetMyTeam()->GetTeamId(), pos, blockX, blockZ, &setting, &map);
    input.ClearSelection(false);
    Hear(fmt::format("place {} {} {} {}", static_cast<int>(category), entry, blockX, blockZ));
}

void Orders::SendSquads(const Vec3& pos) {
    for (const Unit* unit : LastToFirst(_model.GetMyTeam()->GetUnits())) {
        ISquad* squad = unit->GetSquad();
        // Each member leads to the same squad, so only its first member passes the order on: a
        // squad of three gets one MoveTo, not three.
        if (squad && squad->GetFirstMemberId() == unit->GetId()) squad->MoveTo(pos);
    }
    Hear(fmt::format("send {} {} {}", pos.x, pos.y, pos.z));
}

void Orders::Run(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    // Covers lines that are too short, the empty one included, since word(0) then throws. Words
    // beyond those an order needs are not looked at.
    const auto word = [&](size_t index) {
        if (index >= words.size()) throw DriveError(fmt::format("no order: {}", line));
        return words[index];
    };
    const auto number = [&](size_t index) { return Parse<int>(word(index), line); };
    const auto vec = [&] {
        return Vec3(Parse<float>(word(1), line), Parse<float>(word(2), line), Parse<float>(word(3), line));
    };
    const std::string_view name = word(0);
    if (name == "attack") return Attack();
    if (name == "attack-end") return AttackEnd();
    if (name == "move-start") return MoveStart();
    if (name == "move") return Move(vec());
    if (name == "move-end") return MoveEnd();
    if (name == "summon") return Summon(number(1));
    if (name == "place") return Place(static_cast<Category>(number(1)), number(2), number(3), number(4));
    if (name == "send") return SendSquads(vec());
    throw DriveError(fmt::format("no order: {}", line));
}

}  // namespace Ostrevan::Driving
