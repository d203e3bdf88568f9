#pragma once

#include <memory>
#include <string>

namespace Ostrevan {

class RewardFigure;

// A reward cell, parsed at the first request and kept. Reward bundles hold cards and items and so lie above the
// tables; Get and those that call it are templates in order that the parser is bound at the caller, who knows the type.
class CachedReward {
public:
    // Null for an empty cell. The bundle is shared by all callers: copy it before granting it.
    template <class Figure>
    const Figure* Get(const std::string& json) const {
        if (!_figure) _figure = std::shared_ptr<const Figure>(Figure::MakeFromDbJson(json));
        return static_cast<const Figure*>(_figure.get());
    }

private:
    mutable std::shared_ptr<const void> _figure;
};

}  // namespace Ostrevan
