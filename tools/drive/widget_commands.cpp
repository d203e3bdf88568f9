#include "drive/widget_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "drive/driver.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/scene/time.h"
#include "engine/text/unicode.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/touch_router.h"

namespace Ostrevan::Driving {
namespace {

constexpr int kTapFinger = 99;
constexpr int kDragFrames = 6;
// The dialogs that ask whether to leave the game.
constexpr std::array kExitDialogs = {"AppExit", "QuitAppPopup"};

// The middle first, and then places that a child or a window may have left free.
constexpr std::array<Vec2, 9> kTapSpots = {{{0.5f, 0.5f},
                                            {0.25f, 0.5f},
                                            {0.75f, 0.5f},
                                            {0.5f, 0.2f},
                                            {0.5f, 0.8f},
                                            {0.03f, 0.03f},
                                            {0.97f, 0.03f},
                                            {0.03f, 0.97f},
                                            {0.97f, 0.97f}}};

// The part of a rectangle of the item's that the screen and its panels let through, in pixels.
Rect VisiblePixels(const UiOrder& order, const UiOrder::Item& item, const Rect& local) {
    Rect rect = Intersection(WorldRect(*item.node, local), UiSpace::ScreenRect());
    if (const std::optional<Rect>& clip = order.PanelOf(item).clip) rect = Intersection(rect, *clip);
    return {UiSpace::ToPixel(rect.min), UiSpace::ToPixel(rect.max)};
}

bool IsEmpty(const Rect& rect) {
    return rect.Size().x <= 0 || rect.Size().y <= 0;
}

// A pixel at which a finger reaches the item or a control in it. A label or an icon stands for the control it is on.
std::optional<Vec2> TapPoint(const UiOrder& order, const UiOrder::Item& item) {
    const std::optional<Rect> box = HitBox::Of(*item.node);
    const Rect rect = VisiblePixels(order, item, box ? *box : RelativeBounds(item.node, *item.node).value_or(Rect{}));
    if (IsEmpty(rect)) return std::nullopt;
    for (const Vec2& spot : kTapSpots) {
        const Vec2 pixel = glm::mix(rect.min, rect.max, spot);
        const Node* hit = TouchRouter::Raycast(pixel);
        if (!hit) continue;
        const bool isControl = hit->GetComponent<TouchReceiver>() && !hit->GetComponent<ScrollView>();
        if (hit->IsUnder(item.node) || (!box && item.node->IsUnder(hit) && isControl)) return pixel;
    }
    return std::nullopt;
}

Vec2 TapPointOf(Driver& driver, const std::string& name) {
    const Node& first = driver.FindNode(name);
    UiOrder order;
    order.Collect();
    for (const Node* node : driver.FindNodes(name)) {
        const auto item = std::ranges::find(order.items(), node, &UiOrder::Item::node);
        if (item == order.items().end()) continue;
        if (const std::optional<Vec2> pixel = TapPoint(order, *item)) return *pixel;
    }
    const Vec2 middle = RelativeBounds(nullptr, first).value_or(Rect{}).Center();
    const Node* cover = TouchRouter::Raycast(UiSpace::ToPixel(middle));
    throw DriveError(cover ? fmt::format("{} is out of view or covered by {}", name, cover->Path())
                           : fmt::format("{} is out of view or takes no touches", name));
}

void Tap(Driver& driver, Vec2 pixel) {
    Input::FingerDown(kTapFinger, pixel);
    driver.RunFrames();
    Input::FingerUp(kTapFinger, pixel);
    driver.RunFrames(2);
}

void Drag(Driver& driver, Vec2 from, Vec2 to) {
    Input::FingerDown(kTapFinger, from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        driver.RunFrames();
        Input::FingerMove(kTapFinger, Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    }
    Input::FingerUp(kTapFinger, to);
    driver.RunFrames(2);
}

void Stroke(Driver& driver, Key key) {
    Input::KeyDown(key);
    driver.RunFrames();
    Input::KeyUp(key);
    driver.RunFrames(2);
}

// After the finger's number: X and Y, a node's name, or nothing for where the finger is.
Vec2 FingerPoint(Driver& driver, const Arguments& args) {
    if (args.Count() == 2) return TapPointOf(driver, args.Text(1));
    const Touch* touch = Input::FindTouch(args.Int(0));
    return args.Count() == 1 && touch ? touch->position : Vec2(args.Float(1), args.Float(2));
}

void Expect(Driver& driver, const Arguments& args) {
    const Label* label = driver.FindNode(args.Text(0)).GetComponentInChildren<Label>();
    if (!label || !label->IsEnabled()) throw DriveError(fmt::format("{} shows no label", args.Text(0)));
    std::string shown = label->printedText();
    std::ranges::replace(shown, '\n', ' ');
    if (shown != args.Rest(1)) throw DriveError(fmt::format("it reads \"{}\"", shown));
}

// The label's text as it is marked, with its colours: a count shown red as missed, or green as met.
void ExpectMarked(Driver& driver, const Arguments& args) {
    const Label* label = driver.FindNode(args.Text(0)).GetComponentInChildren<Label>();
    if (!label || !label->IsEnabled()) throw DriveError(fmt::format("{} shows no label", args.Text(0)));
    if (label->text() != args.Rest(1)) throw DriveError(fmt::format("it is marked \"{}\"", label->text()));
}

// TEXT matches SHOWN where each "*" of it stands for any run of characters, such as a time that a seed decides.
bool Matches(std::string_view shown, std::string_view text) {
    const size_t star = text.find('*');
    if (star == std::string_view::npos) return shown == text;
    if (!shown.starts_with(text.substr(0, star))) return false;
    const std::string_view rest = text.substr(star + 1);
    for (size_t from = star; from <= shown.size(); ++from)
        if (Matches(shown.substr(from), rest)) return true;
    return false;
}

void ExpectLike(Driver& driver, const Arguments& args) {
    const Label* label = driver.FindNode(args.Text(0)).GetComponentInChildren<Label>();
    if (!label || !label->IsEnabled()) throw DriveError(fmt::format("{} shows no label", args.Text(0)));
    std::string shown = label->printedText();
    std::ranges::replace(shown, '\n', ' ');
    if (!Matches(shown, args.Rest(1))) throw DriveError(fmt::format("it reads \"{}\"", shown));
}

// The label shows the sum of numbers noted before and of plain numbers: an amount that a seed decides, checked
// against the rule.
void ExpectSum(Driver& driver, const Arguments& args) {
    int64_t sum = 0;
    for (size_t index = 1; index < args.Count(); ++index) {
        const std::string& word = args.Text(index);
        if (const std::optional<int64_t> number = ParseNumber<int64_t>(word)) {
            sum += *number;
            continue;
        }
        const auto note = driver.Notes().find(word);
        if (note == driver.Notes().end()) throw DriveError(fmt::format("nothing was noted as '{}'", word));
        sum += note->second;
    }
    const int64_t shown = ShownNumber(driver, args.Text(0));
    if (shown != sum) throw DriveError(fmt::format("it shows {}, not {}", shown, sum));
}

// The lines that a label was laid out in, joined by "|"; a glyph well below the one before it begins a line.
std::string ShownLines(const Label& label) {
    const TextLayout& layout = label.layout();
    const std::u32string characters = Unicode::Decode(label.printedText());
    std::string lines;
    int start = 0;
    for (size_t i = 1; i < layout.glyphs.size(); ++i) {
        if (layout.glyphs[i - 1].pen.y - layout.glyphs[i].pen.y < layout.fontSize) continue;
        const int begin = layout.glyphs[i].character;
        lines += Unicode::Encode(characters.substr(start, begin - start)) + '|';
        start = begin;
    }
    return lines + Unicode::Encode(characters.substr(std::min<size_t>(start, characters.size())));
}

void ExpectLines(Driver& driver, const Arguments& args) {
    const Label* label = driver.FindNode(args.Text(0)).GetComponentInChildren<Label>();
    if (!label || !label->IsEnabled()) throw DriveError(fmt::format("{} shows no label", args.Text(0)));
    // As the player reads them: joiners and other invisible characters, which hold words together, are not seen.
    std::u32string characters = Unicode::Decode(ShownLines(*label));
    std::erase_if(characters, [](char32_t c) { return c == U'\n' || Unicode::IsInvisible(c); });
    const std::string shown = Unicode::Encode(characters);
    if (shown != args.Rest(1)) throw DriveError(fmt::format("its lines are \"{}\"", shown));
}

// A label is laid out in at most MOST lines, whatever they read: a short message that has the room stays on one.
void ExpectLineCount(Driver& driver, const Arguments& args) {
    const Label* label = driver.FindNode(args.Text(0)).GetComponentInChildren<Label>();
    if (!label || !label->IsEnabled()) throw DriveError(fmt::format("{} shows no label", args.Text(0)));
    const int most = args.Int(1);
    const std::string lines = ShownLines(*label);
    const int count = label->printedText().empty() ? 0 : 1 + static_cast<int>(std::ranges::count(lines, '|'));
    if (count > most) throw DriveError(fmt::format("it is laid out in {} lines: \"{}\"", count, lines));
}

// A label laid out in more than one line leaves no word alone on its last: the lines share the words out.
void ExpectNoLoneWord(Driver& driver, const Arguments& args) {
    const Label* label = driver.FindNode(args.Text(0)).GetComponentInChildren<Label>();
    if (!label || !label->IsEnabled()) throw DriveError(fmt::format("{} shows no label", args.Text(0)));
    const std::string lines = ShownLines(*label);
    const size_t lastBreak = lines.rfind('|');
    if (lastBreak == std::string::npos) return;
    const std::string_view last = Trim(std::string_view(lines).substr(lastBreak + 1));
    if (last.find(' ') == std::string_view::npos)
        throw DriveError(fmt::format("its last line is one word alone: \"{}\"", lines));
}

// The shown nodes ending in NAME, as the lines of a column of messages, each read otherwise: no text is shown twice at
// once.
void ExpectUnlike(Driver& driver, const Arguments& args) {
    std::vector<std::string> seen;
    for (const Node* node : driver.FindNodes(args.Text(0))) {
        const Label* label = node->GetComponentInChildren<Label>();
        if (!label || !label->IsEnabled() || label->printedText().empty()) continue;
        const std::string text(label->printedText());
        if (std::ranges::find(seen, text) != seen.end()) throw DriveError(fmt::format("\"{}\" is shown twice", text));
        seen.push_back(text);
    }
}

// Two widgets, with all that they hold, share no point of the screen: neither covers a part of the other. With a
// margin, in the interface's units, they keep at least that far apart across or up the screen.
void ExpectApart(Driver& driver, const Arguments& args) {
    const auto bounds = [&](const std::string& name) {
        const std::optional<Rect> rect = RelativeBounds(nullptr, driver.FindNode(name));
        if (!rect) throw DriveError(fmt::format("{} draws nothing", name));
        return *rect;
    };
    const Rect first = bounds(args.Text(0));
    const Rect second = bounds(args.Text(1));
    const Rect shared = Intersection(first, second);
    if (!IsEmpty(shared))
        throw DriveError(fmt::format("they overlap by {:.0f} x {:.0f}", shared.Size().x, shared.Size().y));
    const float margin = args.FloatOr(2, 0.0f);
    const Vec2 gaps = glm::max(second.min - first.max, first.min - second.max);
    const float gap = std::max(gaps.x, gaps.y);
    if (gap < margin) throw DriveError(fmt::format("they stand {:.1f} apart, less than {:g}", gap, margin));
}

// The first widget stands above the second, as a row listed before another in a column: its middle is higher.
void ExpectAbove(Driver& driver, const Arguments& args) {
    const auto middle = [&](const std::string& name) {
        const std::optional<Rect> rect = RelativeBounds(nullptr, driver.FindNode(name));
        if (!rect) throw DriveError(fmt::format("{} draws nothing", name));
        return rect->Center().y;
    };
    const float upper = middle(args.Text(0));
    const float lower = middle(args.Text(1));
    if (upper <= lower)
        throw DriveError(fmt::format("its middle at {:.0f} is not above the other's at {:.0f}", upper, lower));
}

// A widget, with all that it holds, lies wholly on the screen: no edge of the screen cuts it. With a margin, in the
// interface's units, it keeps at least that far from every edge.
void ExpectInside(Driver& driver, const Arguments& args) {
    const std::optional<Rect> rect = RelativeBounds(nullptr, driver.FindNode(args.Text(0)));
    if (!rect) throw DriveError(fmt::format("{} draws nothing", args.Text(0)));
    const float margin = args.FloatOr(1, 0.0f);
    const Rect whole = UiSpace::ScreenRect();
    const Rect screen{whole.min + Vec2(margin), whole.max - Vec2(margin)};
    const Rect inside = Intersection(*rect, screen);
    if (inside.min != rect->min || inside.max != rect->max)
        throw DriveError(
            fmt::format("{}: it spans {:.0f},{:.0f} to {:.0f},{:.0f} of {:.0f},{:.0f} to "
                        "{:.0f},{:.0f}",
                        margin > 0 ? fmt::format("it stands within {:g} of the screen's edge", margin)
                                   : std::string("the screen's edge cuts it"),
                        rect->min.x, rect->min.y, rect->max.x, rect->max.y, screen.min.x, screen.min.y, screen.max.x,
                        screen.max.y));
}

bool TakesTaps(const UiOrder& order, const UiOrder::Item& item) {
    const Button* button = item.node->GetComponent<Button>();
    return item.node->GetComponent<TouchReceiver>() && HitBox::Of(*item.node) && (!button || button->IsEnabled()) &&
           TapPoint(order, item);
}

// A label or picture of the nodes, or of what they hold, drawn on the screen with more than `alpha` of its own.
const Node* SeenPart(const std::vector<Node*>& nodes, float alpha) {
    if (nodes.empty()) return nullptr;
    UiOrder order;
    order.Collect();
    for (const UiOrder::Item& item : order.items()) {
        const bool drawn = dynamic_cast<const Label*>(item.widget) || dynamic_cast<const Sprite*>(item.widget);
        if (!drawn || item.alpha <= alpha) continue;
        const bool under =
            std::ranges::any_of(nodes, [&](const Node* node) { return item.node == node || item.node->IsUnder(node); });
        if (under && !IsEmpty(VisiblePixels(order, item, item.widget->rect()))) return item.node;
    }
    return nullptr;
}

void ListWidgets(Driver& driver, const Arguments&) {
    UiOrder order;
    order.Collect();
    for (const UiOrder::Item& item : order.items()) {
        const std::optional<Rect> local = item.widget ? item.widget->rect() : HitBox::Of(*item.node);
        const Rect rect = VisiblePixels(order, item, local.value_or(Rect{}));
        if (IsEmpty(rect)) continue;
        const auto* label = dynamic_cast<const Label*>(item.widget);
        const Json box = Json::List(
            {RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)});
        driver.Print(
            Json::Object({{"path", item.node->Path()},
                          {"rect", box},
                          {"text", label ? label->printedText() : ""},
                          {"tappable", TakesTaps(order, item)},
                          {"overflows", label && (label->layout().overflows || label->layout().missingGlyphs)}})
                .Dump());
    }
}

// Blind taps would seldom find a button, so most of the monkey's go to one.
std::optional<Vec2> RandomControl(RandomStream& random) {
    UiOrder order;
    order.Collect();
    std::vector<UiOrder::Item> items = order.items();
    std::erase_if(items, [&](const UiOrder::Item& item) { return !TakesTaps(order, item); });
    if (items.empty()) return std::nullopt;
    return TapPoint(order, items[random.Range(0, static_cast<int>(items.size()))]);
}

void Monkey(Driver& driver, const Arguments& args) {
    RandomStream random(driver.Options().game.seed + Time::FrameCount());
    const auto anywhere = [&] {
        const float x = random.Value();
        return Vec2(x, random.Value()) * Vec2(Screen::width(), Screen::height());
    };
    for (int left = args.Int(0); left > 0; --left) {
        const bool askedToLeave =
            std::ranges::any_of(kExitDialogs, [&](const char* name) { return !driver.FindNodes(name).empty(); });
        const float roll = random.Value();
        const Vec2 point = anywhere();
        if (askedToLeave || roll < 0.08f) {
            Stroke(driver, Key::Escape);
        } else if (roll < 0.25f) {
            Drag(driver, point, anywhere());
        } else {
            Tap(driver, roll < 0.35f ? point : RandomControl(random).value_or(point));
        }
        driver.RunFrames(random.Range(0, 20));
    }
}

}  // namespace

int64_t ShownNumber(Driver& driver, std::string_view name) {
    const Label* label = driver.FindNode(name).GetComponentInChildren<Label>();
    if (!label || !label->IsEnabled()) throw DriveError(fmt::format("{} shows no label", name));
    const std::string shown = label->printedText();
    // A count out of a limit, as energy's 88/100, reads as the count.
    const std::string_view count = std::string_view(shown).substr(0, shown.find('/'));
    std::string digits;
    std::ranges::copy_if(count, std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    if (digits.empty()) throw DriveError(fmt::format("{} reads \"{}\", which holds no number", name, shown));
    return std::stoll(digits);
}

void AddWidgetCommands(Driver& commands) {
    commands.AddCommand("tap", [](Driver& driver, const Arguments& args) {
        Tap(driver, args.Count() > 1 ? Vec2(args.Float(0), args.Float(1)) : TapPointOf(driver, args.Text(0)));
    });
    // For a button that hides once nothing is left to do, such as a level-up's Buy when the tokens run out.
    commands.AddCommand("tap-while", [](Driver& driver, const Arguments& args) {
        for (int tap = 0; tap < args.Int(1); ++tap) {
            Vec2 point;
            try {
                point = TapPointOf(driver, args.Text(0));
            } catch (const DriveError&) {
                return;
            }
            Tap(driver, point);
            driver.RunSeconds(1);
        }
    });
    for (const auto& [name, feed] : {std::pair("press", &Input::FingerDown), std::pair("move", &Input::FingerMove),
                                     std::pair("release", &Input::FingerUp)}) {
        commands.AddCommand(name, [feed = feed](Driver& driver, const Arguments& args) {
            feed(args.Int(0), FingerPoint(driver, args));
            driver.RunFrames();
        });
    }
    // The mouse beyond its left button: the pointer alone, the right button, the wheel.
    commands.AddCommand("pointer", [](Driver& driver, const Arguments& args) {
        Input::PointerMove(Vec2(args.Float(0), args.Float(1)));
        driver.RunFrames();
    });
    for (const auto& [name, down] : {std::pair("right-press", true), std::pair("right-release", false)}) {
        commands.AddCommand(name, [down = down](Driver& driver, const Arguments& args) {
            if (args.Count() >= 2) Input::PointerMove(Vec2(args.Float(0), args.Float(1)));
            Input::RightButton(down);
            driver.RunFrames();
        });
    }
    commands.AddCommand("wheel", [](Driver& driver, const Arguments& args) {
        Input::Wheel(args.Float(0));
        driver.RunFrames();
    });
    commands.AddCommand("key", [](Driver& driver, const Arguments& args) {
        const std::optional<Key> key = KeyFromName(args.Text(0));
        if (!key) throw DriveError(fmt::format("no key is called '{}'", args.Text(0)));
        Stroke(driver, *key);
    });
    // A key held down over the frames that follow, as a player walks with W A S D, until it is let go.
    for (const auto& [name, down] : {std::pair("hold", true), std::pair("let-go", false)}) {
        commands.AddCommand(name, [down = down](Driver& driver, const Arguments& args) {
            for (size_t i = 0; i < args.Count(); ++i) {
                const std::optional<Key> key = KeyFromName(args.Text(i));
                if (!key) throw DriveError(fmt::format("no key is called '{}'", args.Text(i)));
                down ? Input::KeyDown(*key) : Input::KeyUp(*key);
            }
            driver.RunFrames();
        });
    }
    // Key events that reach the game between two frames, in their order, as a busy window hands them in: each is a
    // key's name after + for down or - for up, as "-escape +2 -2".
    commands.AddCommand("keys", [](Driver& driver, const Arguments& args) {
        for (size_t i = 0; i < args.Count(); ++i) {
            const std::string& event = args.Text(i);
            const std::optional<Key> key = event.size() > 1 ? KeyFromName(event.substr(1)) : std::nullopt;
            if (!key || (event[0] != '+' && event[0] != '-'))
                throw DriveError(fmt::format("'{}' is no key going down (+) or up (-)", event));
            event[0] == '+' ? Input::KeyDown(*key) : Input::KeyUp(*key);
        }
        driver.RunFrames(3);
    });
    commands.AddCommand("type", [](Driver& driver, const Arguments& args) {
        if (!Input::textEntry()) throw DriveError("no field is being edited");
        Input::Text(args.Rest(0));
        driver.RunFrames();
    });
    commands.AddCommand("expect", Expect);
    commands.AddCommand("expect-like", ExpectLike);
    commands.AddCommand("expect-marked", ExpectMarked);
    commands.AddCommand("note", [](Driver& driver, const Arguments& args) {
        driver.Note(args.Text(0), ShownNumber(driver, args.Text(1)));
    });
    commands.AddCommand("expect-sum", ExpectSum);
    commands.AddCommand("expect-lines", ExpectLines);
    commands.AddCommand("expect-line-count", ExpectLineCount);
    commands.AddCommand("expect-no-lone-word", ExpectNoLoneWord);
    commands.AddCommand("expect-unlike", ExpectUnlike);
    commands.AddCommand("expect-apart", ExpectApart);
    commands.AddCommand("expect-above", ExpectAbove);
    // How many shown nodes end in NAME, such as the lines of a column of messages; with a text, only those whose
    // label reads it.
    commands.AddCommand("expect-count", [](Driver& driver, const Arguments& args) {
        const auto reads = [&](const Node* node) {
            if (args.Count() < 3) return true;
            const Label* label = node->GetComponentInChildren<Label>();
            return label && label->IsEnabled() && label->printedText() == args.Rest(2);
        };
        const auto count = std::ranges::count_if(driver.FindNodes(args.Text(0)), reads);
        if (count != args.Int(1)) throw DriveError(fmt::format("{} are shown", count));
    });
    commands.AddCommand("expect-inside", ExpectInside);
    // With a text, only a shown label that reads it fails.
    commands.AddCommand("expect-no", [](Driver& driver, const Arguments& args) {
        for (const Node* node : driver.FindNodes(args.Text(0))) {
            if (args.Count() < 2) throw DriveError("it is shown");
            const Label* label = node->GetComponentInChildren<Label>();
            if (!label || !label->IsEnabled()) continue;
            std::string shown = label->printedText();
            std::ranges::replace(shown, '\n', ' ');
            if (shown == args.Rest(1)) throw DriveError(fmt::format("it reads \"{}\"", shown));
        }
    });
    // Nothing of that name is drawn where it can be seen: it is not shown, or every label and picture of it is faded
    // out wholly, by its own alpha or one passed down to it; `expect-seen`, that some of it is drawn at half or more.
    commands.AddCommand("expect-unseen", [](Driver& driver, const Arguments& args) {
        if (const Node* seen = SeenPart(driver.FindNodes(args.Text(0)), 0.02f))
            throw DriveError(fmt::format("{} is seen", seen->Path()));
    });
    commands.AddCommand("expect-seen", [](Driver& driver, const Arguments& args) {
        if (!SeenPart(driver.FindNodes(args.Text(0)), 0.5f)) throw DriveError("none of it is seen");
    });
    // Some shown node of that name draws the picture SPRITE, as a star shows the icon of what it was given for.
    commands.AddCommand("expect-picture", [](Driver& driver, const Arguments& args) {
        std::vector<std::string> drawn;
        for (const Node* node : driver.FindNodes(args.Text(0))) {
            const Sprite* sprite = node->GetComponent<Sprite>();
            if (!sprite || !sprite->IsEnabled()) continue;
            if (sprite->spriteName() == args.Text(1)) return;
            drawn.push_back(sprite->spriteName());
        }
        throw DriveError(drawn.empty() ? "no picture of it is shown"
                                       : fmt::format("it shows {}", fmt::join(drawn, ", ")));
    });
    // No label on screen shows TEXT anywhere in what it prints.
    commands.AddCommand("expect-nowhere", [](Driver&, const Arguments& args) {
        const std::string wanted = args.Rest(0);
        UiOrder order;
        order.Collect();
        for (const UiOrder::Item& item : order.items()) {
            const auto* label = dynamic_cast<const Label*>(item.widget);
            if (!label || IsEmpty(VisiblePixels(order, item, label->rect()))) continue;
            if (label->printedText().find(wanted) != std::string::npos)
                throw DriveError(fmt::format("{} reads \"{}\"", item.node->Path(), label->printedText()));
        }
    });
    commands.AddCommand("widgets", ListWidgets);
    commands.AddCommand("monkey", Monkey);
}

}  // namespace Ostrevan::Driving
