#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/watch.h"
#include "engine/scene/node.h"

namespace Ostrevan::Ingame::View {

class ViewObj;

// The frames that view objects follow while nothing draws: the running frame's number and blend ratio, and the objects
// read between frames that the next one notes again. It is the world's own (World::Service), so that two worlds never
// share it.
class ViewFrames {
public:
    ViewFrames() = default;
    // The objects still listed are let go: they outlive the world's frames only to be destroyed.
    ~ViewFrames();
    ViewFrames(const ViewFrames&) = delete;
    ViewFrames& operator=(const ViewFrames&) = delete;

    // The frames of the current world.
    static ViewFrames& Current();

    // Whether a frame may leave out the update of an object that follows the frames: nothing has drawn since the frame
    // before started.
    bool AreFollowed() const { return _undrawnFrames >= 2 && _watchChanges == Watch::Changes() && !Watch::IsOn(); }
    // The blend ratio of the frame that begins, for every object that follows the frames.
    void StartFrame(float timeRatio);

private:
    friend class ViewObj;

    uint32_t _frame = 1;
    float _frameRatio = 0;
    int _undrawnFrames = 0;
    int _watchChanges = 0;
    // Objects read between frames that the next frame notes again.
    std::vector<ViewObj*> _dueObjs;
};

// A node that the model moves. The model gives its position and facing at the start and at the end of each step, and
// every frame shows a blend of the two: the screen is one step behind the model, and smooth. While nothing draws, a
// frame only works out the blend, and the node is placed when its placement, or that of a node under it, is read.
//
// An object that follows the frames (a unit's) need not be updated at all while nothing draws: each frame's blend
// ratio is kept once for all of them (ViewFrames::StartFrame), and such an object works out its blend from it when it
// is read. A step that moves its ends first keeps the blend that the frame before gave, for reads until the next frame
// starts; an object read between frames is noted again when the next one starts.
class ViewObj : private DeferredPlacement {
public:
    ViewObj() = default;
    // `rotationTr` turns in place of `tr` when it is given.
    ViewObj(Node* tr, Node* rotationTr);
    ~ViewObj();
    // The node would be left to place a copy that it does not know.
    ViewObj(const ViewObj&) = delete;
    ViewObj& operator=(const ViewObj&) = delete;

    Node* GetTr() const { return _tr; }
    // The turning node, turned as far as the last frame would have turned it.
    Node* GetRotationTr() {
        ShowNotedForward();
        return _rotationTr;
    }
    void SetTr(Node* tr) {
        ShowNotedForward();
        ShowNotedPos();
        _tr = _rotationTr = tr;
    }
    Node* PopTr();
    Vec3 GetTrPos() const;
    Vec3 GetTrForward();
    void SetTrPosY(float posY);
    void ShowObj(bool onOff);

    // Places the object: it stays there until a next position is set.
    void SetLastPos(Vec3 pos);
    void SetNextPos(Vec3 pos);
    void UpdateToNextPos();
    Vec3 GetLastPos() const { return _lastPos; }
    Vec3 GetNextPos() const { return _nextPos; }
    bool HasNextPos() const { return _hasNextPos; }

    void SetLastForwardNorm(Vec3 forwardNorm);
    void SetNextForwardNorm(Vec3 forwardNorm);
    void UpdateToNextForward();
    Vec3 GetLastForwardNorm() const { return _lastForwardNorm; }
    Vec3 GetNextForwardNorm() const { return _nextForwardNorm; }
    bool HasNextForward() const { return _hasNextForward; }

    void UpdateView(float timeRatio);

    // Lets the current world's frames pass this object by while nothing draws.
    void FollowFrames() { _frames = &ViewFrames::Current(); }
    // Whether a frame may leave out the update of this object, which follows the frames.
    bool FramesAreFollowed() const { return _frames && _frames->AreFollowed(); }

private:
    friend class ViewFrames;

    // What a node was last given and under which placement of its parent. Placing a node in world space undoes its
    // parents' placement level by level, so a frame that would give it the same again, unmoved, leaves it be.
    struct Given {
        const Node* parent = nullptr;
        uint64_t parentVersion = 0;
        bool IsUnmoved(const Node& node) const {
            return parent && node.Parent() == parent && parent->PlacementVersion() == parentVersion;
        }
        void Note(const Node& node);
    };

    void ShowPos(Vec3 pos);
    void Place() override { ShowNotedPos(); }
    // Gives the node the position that a frame noted, if it has not been read since.
    void ShowNotedPos();
    void ShowForward(Vec3 forwardNorm);
    // While nothing draws, a frame only notes how it would turn the node, and the turn is given once the node's facing
    // is asked for.
    void ShowNotedForward();

    struct NotedForward {
        Vec3 from{0};
        Vec3 to{0};
        float ratio = 0;
        bool blends = false;
    };

    // What the model's step writes and what it reads to decide how, first and side by side: a large army does not fit
    // in the cache, and each unit's step moves the ends of its place and facing, so every line of this that the step
    // touches is read from memory. Together they take two lines of an object that starts on one (as a unit's view
    // does).
    ViewFrames* _frames = nullptr;  // Set while the object follows the frames.
    // The frame in which a step last moved the ends (a noted blend is then the one kept for the rest of that frame).
    uint32_t _posMovedInFrame = 0;
    uint32_t _forwardMovedInFrame = 0;
    Vec3 _lastPos{0};
    Vec3 _nextPos{0};
    Vec3 _notedPos{0};
    Vec3 _lastForwardNorm{0};
    Vec3 _nextForwardNorm{0};
    NotedForward _notedForward;
    bool _hasNextPos = false;
    bool _posDirty = false;
    bool _hasNotedPos = false;
    bool _hasNextForward = false;
    bool _forwardDirty = false;
    bool _hasNotedForward = false;
    // Following the frames: whether the noted blend is worked out from the frame's ratio when it is read.
    bool _livePos = false;
    bool _liveForward = false;
    bool _due = false;

protected:
    // Whether a unit's body has been lifted off its root once. The unit's view reads it every step, beside the fields
    // above, rather than in a line of its own.
    bool _hasBody = false;

private:
    // What placing the nodes reads, only when they are read or drawn.
    Handle<Node> _tr;
    Handle<Node> _rotationTr;
    Given _givenPos;
    Vec3 _givenWorldPos{0};
    Vec3 _givenLocalPos{0};
    Given _givenForward;
    Vec3 _givenForwardNorm{0};
    Quat _givenLocalRotation;

    Vec3 LiveBlend() const { return _hasNextPos ? Lerp(_lastPos, _nextPos, _frames->_frameRatio) : _lastPos; }
    NotedForward LiveForward() const {
        return {
            .from = _lastForwardNorm, .to = _nextForwardNorm, .ratio = _frames->_frameRatio, .blends = _hasNextForward};
    }
    void NoteLive();
    void KeepPosBlend();
    void KeepForwardBlend();
    void Enlist();
};

}  // namespace Ostrevan::Ingame::View
