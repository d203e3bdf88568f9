/*
 * Runs drive scripts against a game that the driver owns. A line becomes a name and its words, the
 * name picks a function from the command map, and that function moves the game on or questions its
 * node tree. Game time passes in RunFrames, which steps the wall clock, the input and the world by
 * the same frame. Problems that the game logs are gathered by the sink, and CheckLog turns them
 * into a failure once a command has returned. Failures travel up as DriveError, gaining a script's
 * name and line on the way, while GameQuit ends the scripts without one.
 */
#include "drive/driver.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "drive/commands.h"
#include "drive/picture_commands.h"
#include "engine/base/format.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/render/watch.h"
#include "engine/scene/time.h"
#include "engine/services/device.h"
#include "engine/services/http.h"
#include "engine/services/wall_clock.h"
#include "engine/ui/label.h"

namespace Ostrevan::Driving {
namespace {

constexpr float kDefaultPatience = 30;
constexpr int kDeepestInclude = 16;
constexpr std::string_view kNotesFile = "drive_notes.txt";

// Walks depth first and adds a node before its children, which gives the order of the tree. A
// hidden node is passed over with all beneath it unless includeInactive is set.
void CollectNodes(const Node& parent, std::string_view tail, bool includeInactive, std::vector<Node*>& found) {
    for (Node* node : parent.Children()) {
        if (node->IsDestroyed() || !(includeInactive || node->IsActive())) continue;
        if (tail.ends_with(node->Name()) && ('/' + node->Path()).ends_with(tail)) found.push_back(node);
        CollectNodes(*node, tail, includeInactive, found);
    }
}

}  // namespace

// A single number is both the first and the last part, so "60" gives 60 to 60 and "20-240" gives
// 20 to 240, while "240-20" gives nothing.
std::optional<FrameRate> FrameRate::Parse(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, '-');
    if (parts.size() > 2) return std::nullopt;
    const std::optional<float> min = ParseNumber<float>(parts.front());
    const std::optional<float> max = ParseNumber<float>(parts.back());
    constexpr float kSlowest = 1;
    constexpr float kFastest = 1000;
    if (!min || !max || !(*min >= kSlowest && *min <= *max && *max <= kFastest)) return std::nullopt;
    return FrameRate{*min, *max};
}

const std::string& Arguments::Text(size_t index) const {
    if (index >= Count()) throw DriveError("an argument is missing");
    return _words[index];
}

double Arguments::Number(size_t index) const {
    const std::optional<double> number = ParseNumber<double>(Text(index));
    if (!number || !std::isfinite(*number)) throw DriveError(fmt::format("'{}' is no number", Text(index)));
    return *number;
}

std::string Arguments::Rest(size_t index) const {
    // Text checks the index, so a missing word fails the command. An empty result would matter to
    // allow-log, since an empty part is found in every message.
    std::string rest = Text(index);
    while (++index < Count()) rest += ' ' + _words[index];
    return rest;
}

// A start past the end gives no words instead of a failure, as a repeated command may have no
// arguments.
Arguments Arguments::From(size_t index) const {
    return Arguments({_words.begin() + static_cast<std::ptrdiff_t>(std::min(index, Count())), _words.end()});
}

Driver::Driver(const DriveOptions& options, std::ostream& output)
    : _options(options),
      _output(output),
      _frameTimes(options.game.seed),
      _sink([this](LogLevel level, std::string_view message) {
          const std::lock_guard lock(_logMutex);
          if (level != LogLevel::Info) _loggedProblems.emplace_back(message);
      }) {
    // Set before the game is made, so that it reads virtual time from its construction on.
    WallClock::SetVirtual(options.clock);
    // No time passes within a frame, so long work never gives up its frame and every run is the same.
    Time::SetStopwatch([] { return Time::clocks.realTime; });
    // Made here but started last: the screen, the locale, the opener and the commands have to be
    // in place when Start runs.
    _game.emplace();
    Screen::SetSize(options.width, options.height);
    Device::SetLocale("en_US");
    Device::SetUrlOpener([this](const std::string& url) {
        Print("open " + url);
        _opened.push_back(url);
        return true;
    });
    AddBasicCommands();
    AddAllCommands(*this);
    LoadNotes();
    if (const std::optional<std::string> failure = _game->Start(options.game)) throw DriveError(*failure);
}

Driver::~Driver() {
    // A game that quit within a key stroke or a tap leaves that key or finger down, and the input outlives the game.
    Input::ReleaseAll();
    // The game goes first, so that its shutdown still runs on virtual time.
    _game.reset();
    Time::SetStopwatch(nullptr);
    WallClock::UseMachine();
}

// A missing file leaves the notes empty, and reading stops at the first pair that is no word and
// number.
void Driver::LoadNotes() {
    if (_options.game.dataFolder.empty()) return;
    std::ifstream file(_options.game.dataFolder / kNotesFile);
    std::string key;
    int64_t number = 0;
    while (file >> key >> number) _notes[key] = number;
}

void Driver::Note(const std::string& key, int64_t number) {
    _notes[key] = number;
    if (_options.game.dataFolder.empty()) return;
    // Each call writes the whole file anew. It is read back by white space, so a key has to be one
    // word.
    std::ofstream file(_options.game.dataFolder / kNotesFile, std::ios::trunc);
    for (const auto& [name, value] : _notes) file << name << ' ' << value << '\n';
    if (!file) throw DriveError("the notes could not be kept in the data folder");
}

void Driver::AddBasicCommands() {
    AddCommand("wait", [](Driver& driver, const Arguments& args) { driver.RunSeconds(args.Float(0)); });
    AddCommand("wait-for", [](Driver& driver, const Arguments& args) {
        const float patience = args.FloatOr(1, kDefaultPatience);
        // Looks before it runs a frame, so a node that is there already costs no time. At 60
        // frames a second the default patience is about 1800 frames.
        for (float waited = 0; driver.FindNodes(args.Text(0)).empty();) {
            if (waited >= patience) throw DriveError(fmt::format("{} did not appear", args.Text(0)));
            waited += driver.RunFrames();
        }
    });
    AddCommand("every", RunEvery);
    AddCommand("clock", [](Driver&, const Arguments& args) { WallClock::Advance(args.Number(0)); });
    AddCommand("allow-log", [](Driver& driver, const Arguments& args) { driver._allowedLog.push_back(args.Rest(0)); });
    AddCommand("include",
               [](Driver& driver, const Arguments& args) { driver.RunFile(driver._scriptFolder / args.Text(0)); });
}

void Driver::RunLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return;
    // A run whose script was not read ahead, as one from standard input, does the work for the eye from here on.
    if (!Watch::IsOn() && TakesPictures(line)) Watch::Set(true);
    std::istringstream stream{std::string(line)};
    std::string name;
    stream >> name;
    std::vector<std::string> words;
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);
    RunCommand(name, Arguments(std::move(words)));
}

void Driver::RunCommand(const std::string& name, const Arguments& args) {
    const auto command = _commands.find(name);
    if (command == _commands.end()) throw DriveError(fmt::format("there is no command '{}'", name));
    command->second(*this, args);
    // What was logged at start-up can still be allowed by the script's first lines.
    if (name != "allow-log") CheckLog();
}

// `every STEP for SECONDS COMMAND...`: SECONDS of play in which COMMAND runs after each STEP of them, as that many
// lines of `wait STEP` and COMMAND would, so that a check is repeated on the same moments. A failure names its moment.
void Driver::RunEvery(Driver& driver, const Arguments& args) {
    constexpr std::string_view kForm = "write every STEP for SECONDS COMMAND...";
    if (args.Count() < 4 || args.Text(1) != "for") throw DriveError(std::string(kForm));
    const double step = args.Number(0);
    const double seconds = args.Number(2);
    if (!(step > 0) || !(seconds > 0))
        throw DriveError(fmt::format("the step and the time must be more than 0 s: {}", kForm));
    // The count of steps, allowing for the float error of a decimal step such as 0.1.
    constexpr double kTolerance = 1e-6;
    // 0.3 / 0.1 comes out just under 3, which rounds to 3 and passes; 1 / 0.3 is 3.33, too far
    // from 3, and is refused.
    const double steps = seconds / step;
    const int count = RoundToInt(static_cast<float>(steps));
    if (count < 1 || std::abs(steps - count) > kTolerance * std::max(1.0, steps))
        throw DriveError(fmt::format("{} s is no whole number of steps of {} s", args.Text(2), args.Text(0)));
    const std::string& name = args.Text(3);
    if (name == "every") throw DriveError("every cannot repeat itself");
    if (!driver._commands.contains(name)) throw DriveError(fmt::format("there is no command '{}'", name));

    const Arguments repeated = args.From(4);
    for (int index = 1; index <= count; ++index) {
        try {
            driver.RunSeconds(static_cast<float>(step));
            // Blames what the frames logged on the wait, before the command runs, as a line of
            // `wait` would.
            driver.CheckLog();
            driver.RunCommand(name, repeated);
        } catch (const DriveError& error) {
            throw DriveError(fmt::format("at {:g} s of {} s, check {} of {}: {}", index * step, args.Text(2), index,
                                         count, error.what()));
        }
    }
}

void Driver::RunScript(std::istream& script, const Path& name) {
    int number = 0;
    ++_scriptDepth;
    try {
        for (std::string line; std::getline(script, line);) {
            ++number;
            try {
                RunLine(line);
            } catch (const DriveError& error) {
                // Each level of include puts its own place in front, so the message leads from the
                // outermost script to the line that failed.
                throw DriveError(fmt::format("{}:{}: {}: {}", name.string(), number, Trim(line), error.what()));
            }
        }
    } catch (const GameQuit&) {
        // Only the outermost script says so; what it includes ends with it.
        if (--_scriptDepth > 0) throw;
        Print(fmt::format("{}:{}: the game asked to quit, so the script ends here", name.string(), number));
        return;
    } catch (...) {
        // The depth has to fall on every way out, or a later quit would be thrown on by the
        // outermost script, not reported there.
        --_scriptDepth;
        throw;
    }
    --_scriptDepth;
}

void Driver::RunFile(const Path& file) {
    std::ifstream script(file);
    if (!script) throw DriveError(fmt::format("cannot read {}", file.string()));
    // Sixteen files deep is allowed; the seventeenth stops a script that includes itself.
    if (++_includeDepth > kDeepestInclude) throw DriveError("these includes run in a circle");
    const Path outerFolder = std::exchange(_scriptFolder, file.parent_path());
    RunScript(script, file);
    _scriptFolder = outerFolder;
    --_includeDepth;
}

void Driver::Finish() {
    _game.reset();
    CheckLog();
}

float Driver::NextFrameTime() {
    const FrameRate& fps = _options.fps;
    // An even rate draws nothing. Uneven frames come from the stream seeded with the game's seed,
    // so the same options repeat them; 20-240 gives frames of about 4 to 50 ms.
    return 1 / (fps.IsEven() ? fps.min : _frameTimes.Range(fps.min, fps.max));
}

float Driver::RunFrames(int count) {
    float passed = 0;
    for (int frame = 0; frame < count; ++frame) {
        const float frameTime = NextFrameTime();
        Http::WaitForAnswers();
        // Clock and input move on before the world runs, so its code sees the time and the input
        // of this frame.
        WallClock::Advance(frameTime);
        Input::BeginFrame();
        _game->world().RunFrame(frameTime);
        for (const std::function<void()>& watch : _watches) watch();
        passed += frameTime;
        // Tested after the watches, so they see the last frame too. The throw leaves out the
        // frames still due.
        if (_game->world().IsQuitRequested()) throw GameQuit();
    }
    return passed;
}

float Driver::RunSeconds(float seconds) {
    // At 60 a second, 0.5 s is 30 frames, and 0.005 s rounds to none.
    if (_options.fps.IsEven()) return RunFrames(RoundToInt(seconds * _options.fps.min));
    // Stops within half of the shortest frame, about 2 ms at a top rate of 240, as float error
    // alone could otherwise cost another frame.
    float passed = 0;
    while (passed + 0.5f / _options.fps.max < seconds) passed += RunFrames();
    return passed;
}

void Driver::Print(std::string_view line) {
    _output << line << std::endl;
}

namespace {

// Whether a label within NODE, or its own, reads TEXT, with its lines joined by spaces.
bool ShowsText(const Node& node, std::string_view text) {
    return std::ranges::any_of(node.GetComponentsInChildren<Label>(), [text](const Label* label) {
        std::string shown = label->printedText();
        std::ranges::replace(shown, '\n', ' ');
        return label->IsEnabled() && shown == text;
    });
}

}  // namespace

// A tail may pick among rows of one name by what one of them shows: "Quest[Clear 20 stages]/Claim" is the Claim of the
// Quest that holds a label reading "Clear 20 stages", wherever the list put that row.
std::vector<Node*> Driver::FindNodes(std::string_view tail, bool includeInactive) const {
    std::vector<Node*> found;
    const size_t open = tail.find('[');
    const size_t close = tail.find(']', open);
    // A plain path. The slash in front makes its first name match as a whole: "Claim" does not
    // find "Reclaim".
    if (open == std::string_view::npos || close == std::string_view::npos) {
        for (const Node* root : World::Current().SceneRoots())
            CollectNodes(*root, fmt::format("/{}", tail), includeInactive, found);
        return found;
    }
    const std::string_view text = tail.substr(open + 1, close - open - 1);
    // Keeps its own slash, as in "/Claim". Only the first pair of brackets picks a row; later ones
    // are read as part of a name.
    const std::string_view rest = tail.substr(close + 1);
    std::vector<Node*> rows = FindNodes(tail.substr(0, open), includeInactive);
    std::erase_if(rows, [text](const Node* row) { return !ShowsText(*row, text); });
    // A screen of the rows' name holds them all: the row is the innermost that shows the text.
    const auto holdsAnother = [&rows](const Node* row) {
        return std::ranges::any_of(rows, [row](const Node* other) {
            for (const Node* up = other->Parent(); up; up = up->Parent())
                if (up == row) return true;
            return false;
        });
    };
    for (Node* row : rows) {
        if (holdsAnother(row)) continue;
        if (rest.empty())
            found.push_back(row);
        else
            CollectNodes(*row, rest, includeInactive, found);
    }
    return found;
}

Node& Driver::FindNode(std::string_view tail) const {
    const std::vector<Node*> found = FindNodes(tail);
    if (found.empty())
        throw DriveError(fmt::format("{} {}", tail, FindNodes(tail, true).empty() ? "does not exist" : "is hidden"));
    return *found.front();
}

void Driver::CheckLog() {
    const std::lock_guard lock(_logMutex);
    // Taking the list empties it, so a problem is reported once; after a throw the rest of the
    // batch is dropped as well.
    for (const std::string& message : std::exchange(_loggedProblems, {})) {
        const auto allows = [&message](const std::string& part) { return message.find(part) != std::string::npos; };
        if (std::ranges::none_of(_allowedLog, allows)) throw DriveError("the log says: " + message);
    }
}

}  // namespace Ostrevan::Driving
