/*
 * Provides a component that records its hooks as "node.hook" entries, and a fixture that creates
 * such components and hands out the entries. A test can attach an action to an entry's text, which
 * runs right after the entry is written, and so act from inside a hook.
 */
#pragma once

#include "engine/scene/register_components.h"
#include "support/world_test.h"

namespace Ostrevan::Testing {

// Writes each of its hooks into a journal, and runs whatever a test has set for that hook.
class Probe : public Component {
public:
    // Shared by all probes, so entries from different nodes keep their common order. The fixture
    // clears it for each test.
    static inline std::vector<std::string> journal;

    void Note(const std::string& what) {
        journal.push_back(node()->Name() + '.' + what);
        // The action is copied before it runs, so it may replace or erase its own entry in the
        // map.
        if (const std::function<void()> action = on[what]) action();
    }
    void Mark(int number) { Note(std::to_string(number)); }
    void Weigh(float amount) { Note(fmt::format("{}", amount)); }
    void Rest() { RestFromLateUpdate(); }
    void Wake() { WakeForLateUpdate(); }

    std::map<std::string, std::function<void()>> on;
    OSV_METHODS(Note, Mark, Weigh)

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class ProbeTest : public WorldTest {
protected:
    ProbeTest() {
        RegisterComponents<Probe>();
        Probe::journal.clear();
    }

    static Probe* Make(std::string name, Node* parent = nullptr, bool active = true) {
        Node* node = Node::Create(std::move(name), parent);
        // Set before the probe is added, so one made inactive does not wake in between.
        node->SetActive(active);
        return node->AddComponent<Probe>();
    }

    // The entries since the last call.
    static std::string Journal() { return fmt::to_string(fmt::join(std::exchange(Probe::journal, {}), " ")); }
};

}  // namespace Ostrevan::Testing
