#pragma once

#include <vector>

#include "battle/setup/records/field_mob_shuffler.h"
#include "battle/setup/records/rectangle_data.h"
#include "core/from_to_byte.h"

namespace Ostrevan::inline Engine {
class AudioSource;
}

namespace Ostrevan::Ingame::Setting {

// The root of one part of a stage: its battle area, its anchors, where its monsters and triggers hang, and its music.
class MapData : public Component {
public:
    static constexpr int DefaultWorldMask = 1;
    static constexpr int EncodedSize_Const = 28;

    bool battleAreaIsRect = false;
    Vec3 battleAreaCenter;
    float battleAreaRadius = 9.0f;       // Of the circle, or half the rectangle's width along x.
    float battleAreaHalfLength = 22.0f;  // Half the rectangle's length along z.
    float mapStartDelay = 0.0f;
    Handle<Node> leaderStartPos;  // Without it no leader is placed.
    Handle<Node> wyvelStartPos;
    Handle<FieldMob> waveBase;
    float bossRoomTimeLimit = 45.0f;
    Handle<Node> bossRoomCenterPos;
    RectangleData playerUnitSpawnPos;
    float playerUnitSpawnInterval = 0.0f;
    Handle<Node> monsterRoot;
    std::vector<Handle<FieldMobShuffler>> monsterShufflers;
    Handle<Node> playerMapObjectRoot;
    Handle<Node> triggerRoot;
    Handle<Node> moduleStartPos;
    Handle<Node> moduleEndPos;
    std::vector<Handle<Node>> moduleMonsterRoots;
    Handle<AudioSource> bgm;
    Handle<AudioSource> bossRoomBgm;

    OSV_FIELDS(battleAreaIsRect, battleAreaCenter, battleAreaRadius, battleAreaHalfLength, mapStartDelay,
               Optional(leaderStartPos), Optional(wyvelStartPos), Optional(waveBase), bossRoomTimeLimit,
               Optional(bossRoomCenterPos), playerUnitSpawnPos, playerUnitSpawnInterval, Optional(monsterRoot),
               monsterShufflers, Optional(playerMapObjectRoot), Optional(triggerRoot), Optional(moduleStartPos),
               Optional(moduleEndPos), moduleMonsterRoots, Optional(bgm), Optional(bossRoomBgm))

    // The references into the stage's encoded object tree. Encoding clears the nodes that it could number.
    FromToByte MakeEncodedBytes() const;
    FromToByte EncodeObjs(ClassToId<Node>& objs, ClassToId<FieldMob>& fieldMobs,
                          ClassToId<FieldMobShuffler>& shufflers);
    void DecodeObjs(FromToByte* encoded, const std::vector<Handle<Node>>& objs,
                    const std::vector<Handle<FieldMob>>& fieldMobs,
                    const std::vector<Handle<FieldMobShuffler>>& shufflers);
};

}  // namespace Ostrevan::Ingame::Setting
