// A table row changes one number of a skill by its type; each type must reach a number of its own.
#include <gtest/gtest.h>

#include <set>

#include "battle/model/stats/skill_changes.h"
#include "battle/setup/records/missile_param.h"
#include "battle/setup/records/model_event_param.h"
#include "battle/setup/records/skill_data.h"
#include "battle/setup/records/zone_param.h"
#include "engine/base/field_types.h"
#include "engine/scene/node.h"
#include "engine/scene/reference_fields.h"

namespace Ostrevan::Ingame::Model {
namespace {

constexpr int kElements = 16;
// The marker is searched for as text, so its digits must not occur in the untouched records.
constexpr float kChanged = 4321;

template <class T>
void Fill(std::vector<T>& list) {
    // Empty lists would hide a change meant for their elements, so each list is filled before
    // anything is written.
    list.resize(kElements);
    for (T& item : list) {
        // The nested lists are filled too, wherever the element type has them.
        if constexpr (requires { item.impacts; }) item.impacts.resize(3);
        if constexpr (requires { item.rotates; }) item.rotates.resize(3);
    }
}

// Where in the written-out skill each type puts its number: none, or one place in each element of a list.
template <class Write>
std::set<size_t> PlacesOf(int type, Write write) {
    // Fresh records for each call, so two types that write the same number find the marker at the
    // same offsets.
    Setting::ModelEventParam params;
    Fill(params.dealParams), Fill(params.destroyTrapParams), Fill(params.leapAtkParams), Fill(params.missileParams);
    Fill(params.rushParams), Fill(params.alertParams), Fill(params.summonUnitParams), Fill(params.zoneParams);
    Setting::SkillData skill;
    const std::string before = ToJson(params).Dump() + ToJson(skill).Dump();
    // A marker already present would be taken for a change.
    EXPECT_EQ(before.find("4321"), std::string::npos);
    write(type, kChanged, &skill, &params);
    const std::string after = ToJson(params).Dump() + ToJson(skill).Dump();
    std::set<size_t> places;
    for (size_t place = after.find("4321"); place != std::string::npos; place = after.find("4321", place + 1))
        places.insert(place);
    return places;
}

TEST(SkillChanges, EachTypeChangesANumberOfItsOwn) {
    const struct {
        const char* kind;
        void (*write)(int, float, Setting::SkillData*, Setting::ModelEventParam*);
        std::set<int> types;
    } kinds[] = {
        {"card", WriteCardSkillChange,
         [] {
             std::set<int> types;
             for (int type = 1; type <= 50; ++type) types.insert(type);
             // Type 7 must change nothing, which leaves 49 card types.
             types.erase(7);
             return types;
         }()},
        {"trap", WriteTrapSkillChange,
         [] {
             std::set<int> types;
             for (int type = 1; type <= 17; ++type) types.insert(type);
             return types;
         }()},
    };
    for (const auto& [kind, write, types] : kinds) {
        // One map for each kind of table, so a card type and a trap type may share a number.
        std::map<size_t, int> changedBy;
        // The range runs past both ends of the known types, so type 0 and those above the last are
        // checked to leave the records alone.
        for (int type = 0; type <= 60; ++type) {
            const std::set<size_t> places = PlacesOf(type, write);
            EXPECT_EQ(!places.empty(), types.contains(type)) << kind << " type " << type;
            for (size_t place : places) {
                // A failed insertion keeps the first entry, so the message can name both types.
                const auto [earlier, isNew] = changedBy.emplace(place, type);
                EXPECT_TRUE(isNew) << kind << " types " << earlier->second << " and " << type
                                   << " change the same number";
            }
        }
    }
}

}  // namespace
}  // namespace Ostrevan::Ingame::Model
