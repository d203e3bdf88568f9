#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/base/log.h"
#include "engine/math/random.h"

namespace Ostrevan::Driving {

// Fails the command being run.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The game has asked to quit: the script ends there, and not as a failure.
struct GameQuit {};

// The words after a command's name. Double quotes keep spaces in a word.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    size_t Count() const { return _words.size(); }
    // These fail the command when the word is missing or no number.
    const std::string& Text(size_t index) const;
    double Number(size_t index) const;
    float Float(size_t index) const { return static_cast<float>(Number(index)); }
    int Int(size_t index) const { return ToInt(Number(index)); }
    float FloatOr(size_t index, float fallback) const { return index < Count() ? Float(index) : fallback; }
    // The words from `index` on, joined by spaces.
    std::string Rest(size_t index) const;
    // The words from `index` on, as the arguments of a command that they name.
    Arguments From(size_t index) const;

private:
    std::vector<std::string> _words;
};

// The frames a second: one rate, or uneven frames whose rates are drawn from [min, max].
struct FrameRate {
    float min = 60;
    float max = 60;

    bool IsEven() const { return min == max; }
    // From "60" or "20-240"; empty when the text is neither, or a rate lies outside [1, 1000].
    static std::optional<FrameRate> Parse(std::string_view text);
};

struct DriveOptions {
    GameOptions game;
    FrameRate fps;
    int width = 1920;
    int height = 1080;
    // The wall clock at the start: a Monday noon in UTC.
    double clock = 1798459200;
};

// Plays the whole game from a script, without a window and on virtual time.
class Driver {
public:
    using Command = std::function<void(Driver&, const Arguments&)>;

    // Starts the game; throws DriveError when it cannot.
    Driver(const DriveOptions& options, std::ostream& output);
    ~Driver();

    // Each throws DriveError at the first command that fails or logs a problem which was not allowed.
    void RunLine(std::string_view line);
    // Runs a command by its name, as a script line that names it would.
    void RunCommand(const std::string& name, const Arguments& args);
    void RunScript(std::istream& script, const Path& name);
    void RunFile(const Path& file);
    // Ends the game, and fails for what is logged on the way out.
    void Finish();

    // For commands.
    void AddCommand(std::string name, Command command) { _commands[std::move(name)] = std::move(command); }
    const DriveOptions& Options() const { return _options; }
    // Each returns the game time that its frames took.
    float RunFrames(int count = 1);
    // Frames until `seconds` have passed, give or take half a frame.
    float RunSeconds(float seconds);
    // Called after every frame from now on, as a command that tallies what the screen shows over many others does.
    void WatchFrames(std::function<void()> watch) { _watches.push_back(std::move(watch)); }
    void Print(std::string_view line);
    // The nodes whose path ends in `tail`, in the order of the tree.
    std::vector<Node*> FindNodes(std::string_view tail, bool includeInactive = false) const;
    // The first active one; fails the command when there is none.
    Node& FindNode(std::string_view tail) const;
    // Numbers that `note` read off the screen, by the name the script gave them. They are kept in the data folder, so
    // that a journey which plays on there finds them.
    const std::map<std::string, int64_t, std::less<>>& Notes() const { return _notes; }
    void Note(const std::string& key, int64_t number);
    // The addresses that the game handed to the system's opener, oldest first.
    const std::vector<std::string>& Opened() const { return _opened; }
    void ForgetOpened() { _opened.clear(); }

private:
    void AddBasicCommands();
    static void RunEvery(Driver& driver, const Arguments& args);
    void CheckLog();
    void LoadNotes();
    float NextFrameTime();

    DriveOptions _options;
    std::ostream& _output;
    std::map<std::string, Command, std::less<>> _commands;
    Path _scriptFolder;
    int _includeDepth = 0;
    int _scriptDepth = 0;
    RandomStream _frameTimes;
    std::vector<std::string> _allowedLog;
    std::map<std::string, int64_t, std::less<>> _notes;
    std::vector<std::string> _loggedProblems;
    std::vector<std::string> _opened;
    std::vector<std::function<void()>> _watches;
    std::mutex _logMutex;
    LogSink _sink;
    std::optional<Game> _game;
};

}  // namespace Ostrevan::Driving
