#pragma once

#include <string>

#include "engine/ui/label.h"

namespace Ostrevan::inline Engine {

// Paragraphs added one after another to a label that grows downward inside a scroll view.
class TextList : public Component {
public:
    void Add(const std::string& paragraph) {
        if (label) label->SetText(label->text().empty() ? paragraph : label->text() + "\n" + paragraph);
    }
    void Clear() {
        if (label) label->SetText("");
    }

    Handle<Label> label;
    OSV_FIELDS(label)
};

}  // namespace Ostrevan::inline Engine
