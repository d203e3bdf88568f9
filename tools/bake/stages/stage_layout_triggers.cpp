#include <fmt/format.h>

#include "bake/bake.h"
#include "bake/stages/node_json.h"
#include "bake/stages/stage_layout.h"
#include "bake/templates/includes.h"
#include "core/text/db_local.h"

namespace Ostrevan::Baking {
namespace {

constexpr float kMessageSeconds = 4;
constexpr float kLookSeconds = 2;
// The leader is held in the boss room from the moment that its body overlaps it.
constexpr float kDoorReach = 0.3f;
// The boss is shown and may be fought once the leader has walked a few metres in and his army has had a moment to
// follow him: his guards keep within a few metres of him while nothing is to be fought, so by then they stand inside,
// and the archers among them shoot from within the ring and not from its door. The door's spikes rise as long again
// after, behind the last of them.
constexpr float kDoorDepth = 3;
constexpr float kArmyFollows = 1.5f;

void SetArea(Json& node, const Vec3& center, Vec2 extent) {
    node.Set("at", VectorJson(center));
    Json& data = node.Edit("TriggerData");
    data.Set("hasTriggerArea", true);
    data.Set("touchByLeader", true);
    data.Set("triggerArea", Json::Object({{"halfWidth", extent.x / 2}, {"halfLength", extent.y / 2}}));
}

}  // namespace

// The short keys are taken out of the source; what is left must be fields of TriggerData.
void StageLayout::AddTrigger(Json source, int room) {
    Json node = NodeJson(fmt::format("Trigger{}", _triggers["children"].Size()));
    node.origin = source.origin;
    ReadConditions(source, room, node);
    ReadActions(source, room, node);
    Merge(node.Edit("TriggerData"), source);
    AddChild(_triggers, std::move(node));
}

void StageLayout::ReadConditions(Json& source, int room, Json& node) const {
    if (const Json marks = source.Take("enter"); !marks.IsNull()) {
        const BlockRange area = BlockRange::Around(FindBlocks(marks, room));
        SetArea(node, _grid.Center(area), area.Extent());
    }
    Json& data = node.Edit("TriggerData");
    for (const auto& [key, field] :
         {std::pair{"dead", "allFieldDead"}, {"anyDead", "oneFieldDead"}, {"hit", "oneFieldHit"}}) {
        if (source.Has(key)) data.Set(field, References(source.Take(key), room));
    }
    for (const char* field : {"switchOn", "switchOff"}) {
        if (source.Has(field)) data.Set(field, References(source.Take(field), room).At(0));
    }
    // A trigger that has nothing to wait for, not even a delay of 0, never fires.
    data.Set("hasStartDelay", true);
    if (source.Has("activationDelay")) data.Set("hasActivationDelay", true);
}

void StageLayout::ReadActions(Json& source, int room, Json& node) {
    Json data = node.Take("TriggerData");
    for (const auto& [key, field] : {std::pair{"spawn", "fieldMob"}, {"open", "portal"}}) {
        if (!source.Has(key)) continue;
        const std::vector<int> camp = FindPlaced(source.Take(key), room);
        for (const int member : camp) {
            _placed[member].waits = true;
            _placed[member].campHead = camp[0];
        }
        data.Set(field, '$' + _placed[camp[0]].name);
    }
    if (source.Has("wake")) data.Set("fieldMob", References(source.Take("wake"), room).At(0));
    if (source.Has("kill")) data.Set("killFieldMobs", References(source.Take("kill"), room));

    if (const Json text = source.Take("say"); !text.IsNull()) {
        if (!DbLocal::instance()->HasData(text.AsInt())) _bake.Problem(text, "there is no text " + text.Dump());
        data.Set("hasMessage", true);
        data.Set("messageLocalId", text);
        data.Set("messageTime", kMessageSeconds);
    }
    if (source.Has("message")) _bake.Problem(source, "a stage stores no texts of its own: use `say` with a text id");

    if (const Json hint = source.Take("hint"); !hint.IsNull())
        source.Edit("events").Append(Json::Object({{"type", "ShowEventUi"}, {"intVal", hint}}));
    if (const Json symbols = source.Take("look"); !symbols.IsNull()) {
        const Vec3 sight = _grid.Center(BlockRange::Around(FindBlocks(symbols, room)));
        AddChild(node, NodeJson("Sight", sight - _bake.Read<Vec3>(node.Has("at") ? node["at"] : Json(0))));
        source.Edit("events").Append(Json::Object(
            {{"type", "CameraFollow"}, {"trVal", "$Sight"}, {"floatVal", kLookSeconds}, {"boolVal", true}}));
    }
    node.Set("TriggerData", std::move(data));
}

// Shows the boss's gauge, and closes the door behind the leader.
void StageLayout::AddDoorTrigger() {
    const BlockRange& room = *_grid.BossRoom();
    Json node = NodeJson("BossRoomDoor");
    SetArea(node, _grid.Center(room), room.Extent() + 2 * kDoorReach);
    node.Edit("TriggerData").Edit("events").Append(Json::Object({{"type", "BossGaugeOn"}}));
    // A map event that sweeps the common monsters away must leave the boss behind a door that still closes.
    node.Edit("TriggerData").Set("aliveWhenKillNormalMonsters", true);

    if (const std::vector<BlockId> blocks = _grid.BossRoomDoor(); !blocks.empty()) {
        const BlockRange door = BlockRange::Around(blocks);
        const bool facesX = door.max.x < room.min.x || door.min.x > room.max.x;
        const Vec3 reach = Vec3(room.Extent().x, 0, room.Extent().y) / 2.0f + kDoorReach;
        const Vec3 threshold = glm::clamp(_grid.Center(door) - _grid.Center(room), -reach, reach);
        const Vec3 inward = -glm::sign(threshold) * (facesX ? Vec3(1, 0, 0) : Vec3(0, 0, 1));
        const Vec2 depth = facesX ? Vec2(kDoorDepth, 0) : Vec2(0, kDoorDepth);
        Json& data = node.Edit("TriggerData");
        data.Edit("triggerArea").Set("halfWidth", (room.Extent().x - depth.x) / 2);
        data.Edit("triggerArea").Set("halfLength", (room.Extent().y - depth.y) / 2);
        data.Edit("triggerArea").Set("center", VectorJson(inward * (kDoorDepth / 2)));
        data.Set("hasActivationDelay", true);
        data.Set("activationDelay", kArmyFollows);
        Json& wall = AddChild(node, NodeJson("Wall", threshold, facesX ? 90 : 0));
        wall.Set("active", false);
        wall.Set("scale", VectorJson({(facesX ? door.Extent().y : door.Extent().x) / kBlockLength, 1, 1}));
        node.Edit("TriggerData")
            .Edit("tileUpDowns")
            .Edit("events")
            .Append(Json::Object({{"time", kArmyFollows}, {"type", "HighWall"}, {"onObjs", Json::List({"$Wall"})}}));
    }
    AddChild(_triggers, std::move(node));
}

}  // namespace Ostrevan::Baking
