// The states of an animator and the rules that move it between them. One graph is shared by every instance.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"
#include "engine/scene/component_type.h"

namespace Ostrevan::inline Engine {

// The id of a parameter or state: a stable hash of its name.
constexpr int AnimId(std::string_view name) {
    uint32_t hash = 2166136261;
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619;
    return static_cast<int>(hash);
}

struct AnimParameter {
    // A trigger stays set until a transition uses it or it is reset.
    enum class Kind { Bool, Int, Float, Trigger };

    std::string name;
    Kind kind = Kind::Bool;
    float value = 0;
    OSV_FIELDS(name, kind, value)
};

// Calls an operation of a component on the animator's node, with `value` as its int or float.
struct ClipEvent {
    float time = 0;  // Seconds from the start of the clip.
    std::string call;
    float value = 0;
    OSV_FIELDS(time, call, value)
};

struct AnimTransition {
    std::string to;
    // All must hold: "Move", "!Move", "Skill == 2"; also !=, < and >.
    std::vector<std::string> when;
    // The share of the clip that must have played.
    std::optional<float> exitTime;
    // Seconds for which both states play.
    float fade = 0;
    // Lets an any-state transition restart the state that is playing.
    bool toSelf = false;
    OSV_FIELDS(to, when, exitTime, fade, toSelf)
};

struct AnimState {
    std::string name;
    // The pose clip that a skinned mesh shows, stretched over `length` seconds.
    std::string pose;
    float length = 1;
    bool loop = false;
    float speed = 1;
    // A float parameter that multiplies the speed.
    std::string speedParameter;
    std::vector<ClipEvent> events;            // In order of time.
    std::vector<AnimTransition> transitions;  // The first that holds is taken.
    OSV_FIELDS(name, pose, length, loop, speed, speedParameter, events, transitions)
};

struct AnimGraph {
    // The graph with its names turned into indexes.
    struct Links {
        struct Condition {
            int parameter;
            char comparison;  // One of = ! < >
            float value;
        };
        struct Transition {
            const AnimTransition* authored;
            int to;
            std::vector<Condition> conditions;
        };
        struct State {
            int id;
            int speedParameter;
            std::vector<Transition> transitions;
            // Whether a transition waits for an exit time, so that time passing alone may let it hold.
            bool timed;
        };

        std::vector<int> parameterIds;
        // The index of the first parameter of an id, or -1. Parameters are set by id many times a frame, so they are
        // found through a table of twice as many slots as parameters or more, each holding an index or -1, that is
        // probed on from the slot of the id's hash.
        int IndexOfParameter(int id) const {
            if (parameterSlots.empty()) return -1;
            const size_t mask = parameterSlots.size() - 1;
            for (size_t slot = SlotOf(id, mask);; slot = (slot + 1) & mask) {
                const int index = parameterSlots[slot];
                if (index < 0 || parameterIds[index] == id) return index;
            }
        }
        static size_t SlotOf(int id, size_t mask) { return (static_cast<uint32_t>(id) * 0x9E3779B1u >> 8) & mask; }
        std::vector<int> parameterSlots;  // a power of two long
        std::vector<State> states;
        std::vector<Transition> anyState;
        bool anyStateTimed = false;
        std::vector<std::string> problems;
    };

    // Made on first use, after which the graph must not be changed or copied.
    const Links& GetLinks() const { return links ? *links : MakeLinks(); }

    std::vector<AnimParameter> parameters;
    std::vector<AnimState> states;  // The first is the entry.
    // Tried before the state's own, and the only ones that can interrupt a cross-fade.
    std::vector<AnimTransition> anyState;
    OSV_FIELDS(parameters, states, anyState)

    mutable std::optional<Links> links;

    // What each clip event found on each class of component, kept for the animators that play the graph: the same
    // few events fire over and over, and a look-up by name is slow. A class's operations never change; a slot is
    // simply taken over by another pair.
    struct FoundMethod {
        const ClipEvent* event = nullptr;
        const ComponentType* type = nullptr;
        ComponentType::Method method = nullptr;
    };
    mutable std::array<FoundMethod, 64> foundMethods{};

private:
    const Links& MakeLinks() const;
};

}  // namespace Ostrevan::inline Engine
