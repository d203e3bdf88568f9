#pragma once

#include <string>

#include "engine/ui/label.h"

namespace Ostrevan::Outgame {

// A row of a league ranking: rank, name and points.
class TierUser : public Component {
public:
    int id() const { return _id; }
    int point() const { return _point; }
    void point(int value);
    void Set(int id) { _id = id; }
    // Leaves the stored points alone.
    void Set(int rank, const std::string& name, int point);

    OSV_FIELDS(Optional(userRank), Optional(userName), Optional(userPoint))

    Handle<Label> userRank, userName, userPoint;

private:
    int _id = 0;
    int _point = 0;
};

}  // namespace Ostrevan::Outgame
