#pragma once

namespace Ostrevan {
class Card;
class User;
}  // namespace Ostrevan

namespace Ostrevan::Ingame::Model {

// What the player's talents and deck cards give to the whole side.
class TeamSpec {
public:
    explicit TeamSpec(const User* user);

    void AddDeckCardItems(const Card* card, const User* user);
    // The higher the floor and the tier, the less an SP orb is worth.
    void SetSpUpInTower(const User* user, int stageId);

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
