/*
 * Holds what the steps of a bake share: cached sources, the files written so far and the problems
 * found. A YAML file is parsed into Json values that carry an origin, and Place turns that origin
 * back into a file and line when a message needs it. Errors take two ways: a BakeError abandons
 * the work at hand until Attempt catches it, while a problem is noted and the work goes on. One
 * mutex guards the shared lists, as ForEachParallel runs the steps' work on several threads.
 */
#include "bake/bake.h"

#include <atomic>
#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "bake/templates/includes.h"
#include "engine/base/format.h"

namespace Ostrevan::Baking {
namespace {

// An origin is a file's number, from 1, above the bits of a line.
constexpr int kLineBits = 16;

Json FromScalar(const YAML::Node& yaml) {
    const std::string& text = yaml.Scalar();
    // yaml-cpp gives quoted scalars the tag "!", so "12" in quotes stays a text.
    if (yaml.Tag() == "!") return text;
    if (text == "true" || text == "false") return text == "true";
    // Whole numbers are tried first, so 3 becomes an integer and 0.5 a double. What parses to
    // infinity or to no number stays a text.
    if (const std::optional<int64_t> whole = ParseNumber<int64_t>(text)) return *whole;
    const std::optional<double> number = ParseNumber<double>(text);
    return number && std::isfinite(*number) ? Json(*number) : Json(text);
}

Json FromYaml(const YAML::Node& yaml, int fileOrigin, const YAML::Mark& mark) {
    Json json;
    if (yaml.IsScalar()) {
        json = FromScalar(yaml);
    } else if (yaml.IsSequence()) {
        json = Json::List();
        for (const YAML::Node& element : yaml) json.Append(FromYaml(element, fileOrigin, element.Mark()));
    } else if (yaml.IsMap()) {
        json = Json::Object();
        for (const auto& member : yaml) {
            const std::string& key = member.first.Scalar();
            // A repeated key would otherwise silently replace the earlier value. LoadYaml catches
            // this exception and adds the path.
            if (json.Has(key)) throw YAML::Exception(member.first.Mark(), fmt::format("'{}' is given twice", key));
            // A member takes the line of its key, so that a message about a nested value points to
            // where it is named.
            json.Set(key, FromYaml(member.second, fileOrigin, member.first.Mark()));
        }
    }
    // Marks count lines from 0. The clamp keeps a line within its 16 bits; a greater one would
    // spill into the number of the file.
    json.origin = fileOrigin + Clamp(mark.line + 1, 1, (1 << kLineBits) - 1);
    return json;
}

}  // namespace

Bake::Bake(Path source, Path output) : _source(std::move(source)), _output(std::move(output)) {}

std::vector<std::string> Bake::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    std::error_code missing;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_source / folder, missing)) {
        if (entry.path().extension() == extension)
            paths.push_back(entry.path().lexically_relative(_source).generic_string());
    }
    // The order in which a folder is walked is unspecified; sorting makes every bake see the same
    // one.
    std::ranges::sort(paths);
    return paths;
}

std::string Bake::ReadText(std::string_view path) const {
    std::optional<std::string> text = Files::Read(_source / path);
    if (!text) throw BakeError(fmt::format("{}: cannot be read", path));
    return std::move(*text);
}

Json Bake::LoadYaml(std::string_view path) {
    std::unique_lock lock(_mutex);
    if (const auto cached = _yamlCache.find(path); cached != _yamlCache.end()) return cached->second;
    // The list only grows, so the number of a file stays valid for every origin made from it.
    _yamlFiles.emplace_back(path);
    const int fileOrigin = static_cast<int>(_yamlFiles.size()) << kLineBits;
    // Reading and parsing run without the lock, so that threads can load different files at once.
    // Two that load the same file both parse it, but emplace keeps the first result and both
    // return that one.
    lock.unlock();
    try {
        const YAML::Node yaml = YAML::Load(ReadText(path));
        Json json = FromYaml(yaml, fileOrigin, yaml.Mark());
        lock.lock();
        return _yamlCache.emplace(path, std::move(json)).first->second;
    } catch (const YAML::Exception& error) {
        throw BakeError(fmt::format("{}:{}: {}", path, error.mark.line + 1, error.msg));
    }
}

Json Bake::LoadExpanded(std::string_view path) {
    return ExpandIncludes(*this, path);
}

void Bake::Write(std::string_view path, std::string_view bytes) {
    const Path file = (_output / path).lexically_normal();
    {
        const std::lock_guard lock(_mutex);
        // The file is listed before the comparison below, or an unchanged file would count as
        // stale and be removed.
        _written.insert(file);
        // A folder that cannot be made is not reported here; opening the file then fails, and that
        // is.
        std::error_code foundBelow;
        std::filesystem::create_directories(file.parent_path(), foundBelow);
    }
    // An unchanged file is not written again and so keeps its time of change.
    if (Files::Read(file) == bytes) return;
    std::ofstream stream(file, std::ios::binary);
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        AddProblem(fmt::format("{}: cannot be written", file.string()));
}

std::string Bake::Place(int origin) const {
    const std::lock_guard lock(_mutex);
    if (origin == 0) return "(generated)";
    return fmt::format("{}:{}", _yamlFiles[(origin >> kLineBits) - 1], origin & ((1 << kLineBits) - 1));
}

void Bake::AddProblem(std::string text) {
    const std::lock_guard lock(_mutex);
    _problems.insert(std::move(text));
}

void Bake::Problem(std::string_view file, int line, std::string_view reason) {
    AddProblem(fmt::format("{}:{}: {}", file, line, reason));
}

void Bake::Problem(const Json& where, std::string_view reason) {
    AddProblem(fmt::format("{}: {}", Place(where.origin), reason));
}

void Bake::Report(FieldReader& reader) {
    // The exchange empties the reader, so reporting it again repeats nothing.
    for (const auto& [origin, message] : std::exchange(reader.problems, {}))
        AddProblem(fmt::format("{}: {}", Place(origin), message));
}

void Bake::Fail(const Json& where, std::string_view reason) const {
    throw BakeError(fmt::format("{}: {}", Place(where.origin), reason));
}

std::vector<std::string> Bake::Problems() const {
    const std::lock_guard lock(_mutex);
    return {_problems.begin(), _problems.end()};
}

void Bake::Note(std::string_view text) const {
    fmt::print("{}\n", text);
}

void Bake::Attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const BakeError& error) {
        AddProblem(error.what());
    }
}

void Bake::ForEachParallel(const std::vector<std::string>& paths, const std::function<void(const std::string&)>& work) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may be 0 when the number of cores is unknown. Each jthread joins when
    // the vector is destroyed, before `next` is, so the call returns after all the work is done.
    std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each worker takes the next index until none is left. Attempt catches just BakeError;
            // any other exception that leaves a thread ends the program.
            for (size_t index; (index = next++) < paths.size();) Attempt([&] { work(paths[index]); });
        });
    }
}

void Bake::AddTemplate(std::string path, Json description) {
    const std::lock_guard lock(_mutex);
    _addedTemplates[std::move(path)] = std::move(description);
}

void Bake::RemoveStaleOutput() const {
    // Only what an earlier bake listed is touched, whatever else the output folder holds.
    const Path listFile = _output / "baked.list";
    const std::string earlier = Files::Read(listFile).value_or("");
    for (const std::string_view path : Split(earlier, '\n')) {
        if (!path.empty() && !_written.contains((_output / path).lexically_normal())) Files::Remove(_output / path);
    }
    std::string list;
    // The paths are kept relative to the output folder, in the form that the loop above joins to
    // it again, so the folder may be moved between bakes.
    for (const Path& file : _written) list += file.lexically_relative(_output.lexically_normal()).string() + '\n';
    Files::Replace(listFile, list);
}

std::string WithoutExtension(std::string_view path) {
    return Path(path).replace_extension().generic_string();
}

}  // namespace Ostrevan::Baking
