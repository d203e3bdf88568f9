// Checks the labels of a screen in the language the game runs in: each fits its room and has all its glyphs, at 4:3
// and at 16:9. Each fault is reported once, as a test failure that names the label, its size and its text.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "drive/driver.h"
#include "engine/platform/screen.h"
#include "engine/scene/handle.h"
#include "engine/ui/label.h"

namespace Ostrevan::Outgame {

class TextFitCheck {
public:
    explicit TextFitCheck(Driving::Driver& driver) : _driver(driver) {}

    // The labels that are shown under the root.
    void Look(const Node& root) {
        for (const auto& [width, height] : {std::pair{1024, 768}, {1920, 1080}}) {
            Screen::SetSize(width, height);
            _driver.RunFrames(2);
            for (const Label* label : root.GetComponentsInChildren<Label>()) {
                const TextLayout& layout = label->layout();
                if (!label->IsEnabled() || !(layout.overflows || layout.missingGlyphs)) continue;
                const std::string path = label->node()->Path();
                if (!_reported.insert(path + label->text()).second) continue;
                ADD_FAILURE() << path << (layout.overflows ? " overflows" : " lacks a glyph") << " at " << width << "x"
                              << height << ": " << label->printedText();
            }
        }
    }

    // Every label under the root, the hidden ones too: for hints, captions, states and bars that only hours of play
    // would bring up one by one. What was hidden is hidden again.
    void LookAtAllOf(Node& root) {
        std::vector<Handle<Node>> shown;
        for (const Label* label : root.GetComponentsInChildren<Label>(true)) {
            for (Node* node = label->node(); node && node != root.Parent(); node = node->Parent()) {
                if (node->IsActive()) continue;
                node->SetActive(true);
                shown.push_back(node);
            }
        }
        if (!root.IsActive()) {
            root.SetActive(true);
            shown.push_back(&root);
        }
        Look(root);
        for (Node* node : shown) {
            if (node) node->SetActive(false);
        }
    }

    int faults() const { return static_cast<int>(_reported.size()); }

private:
    Driving::Driver& _driver;
    std::set<std::string> _reported;
};

}  // namespace Ostrevan::Outgame
