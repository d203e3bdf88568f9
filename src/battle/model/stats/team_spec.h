#pragma once

namespace Ostrevan::Ingame::Model {

class ISideProfile;

// What the player's talents and deck cards give to the whole side.
class TeamSpec {
public:
    explicit TeamSpec(const ISideProfile* profile);

    void AddDeckCardItems(int cardId, const ISideProfile& profile);
    // The higher the floor and the tier, the less an SP orb is worth.
    void SetSpUpInTower(const ISideProfile* profile, int stageId);

    bool TryGetMaxSpUp(float& value) const { return _maxSpUp.TryGet(value); }
    bool TryGetMarbleSpUpRatio(float& value) const { return _marbleSpUpRatio.TryGet(value); }
    float GetRecvRoamerDmgRatioChange() const { return _recvRoamerDmgRatioChange; }
    float GetRecvDmgRatioChangeOnFollow() const { return _recvDmgRatioChangeOnFollow; }

private:
    // A sum that knows whether anything was added to it.
    struct Sum {
        void Add(float amount) {
            total += amount;
            isSet = true;
        }
        bool TryGet(float& value) const {
            value = total;
            return isSet;
        }

        float total = 0;
        bool isSet = false;
    };

    Sum _maxSpUp;
    Sum _marbleSpUpRatio;
    float _recvRoamerDmgRatioChange = 0;
    float _recvDmgRatioChangeOnFollow = 0;
};

}  // namespace Ostrevan::Ingame::Model
