#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/field_types.h"
#include "engine/base/files.h"

namespace Ostrevan::Baking {

// Abandons the source being baked; its text already names the file and line.
struct BakeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What every step of the bake works with: the sources, the output folder and the list of problems. Paths are
// relative to those folders. All of it may be called from several threads.
class Bake {
public:
    Bake(Path source, Path output);

    const Path& Source() const { return _source; }
    const Path& Output() const { return _output; }

    // The sources under `folder` with that extension (".yaml"), sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    bool HasSource(std::string_view path) const { return Files::Exists(_source / path); }
    std::string ReadText(std::string_view path) const;
    // Each value remembers its file and line. Quoted scalars are texts; others may be numbers, flags or null.
    Json LoadYaml(std::string_view path);
    // The same with `use`, `params`, `with` and `each` worked out (see bake/templates/includes.h).
    Json LoadExpanded(std::string_view path);

    // Reads a record strictly; an unknown field or a wrong kind of value is a problem.
    template <class T>
    T Read(const Json& json, T value = {}) {
        FieldReader reader{.strict = true};
        TypeOfField<T>().Read(&value, json, reader);
        Report(reader);
        return value;
    }

    void Write(std::string_view path, std::string_view bytes);

    // A problem fails the bake, but only after the step has looked at everything else.
    void Problem(std::string_view file, int line, std::string_view reason);
    void Problem(const Json& where, std::string_view reason);
    void Report(FieldReader& reader);
    [[noreturn]] void Fail(const Json& where, std::string_view reason) const;
    std::vector<std::string> Problems() const;
    // Printed, without failing the bake.
    void Note(std::string_view text) const;

    // Runs `work`, turning a BakeError into a problem.
    void Attempt(const std::function<void()>& work);
    // Attempts `work` for each path, on all cores. It must not touch nodes or assets.
    void ForEachParallel(const std::vector<std::string>& paths, const std::function<void(const std::string&)>& work);

    // A template that a step has made, in the form of an expanded source; it is checked and baked with the others.
    void AddTemplate(std::string path, Json description);
    const std::map<std::string, Json>& AddedTemplates() const { return _addedTemplates; }

    // After a whole bake: removes what earlier bakes wrote and this one did not.
    void RemoveStaleOutput() const;

private:
    std::string Place(int origin) const;
    void AddProblem(std::string text);

    Path _source;
    Path _output;
    mutable std::recursive_mutex _mutex;
    std::vector<std::string> _yamlFiles;
    std::map<std::string, Json, std::less<>> _yamlCache;
    std::set<std::string> _problems;
    std::set<Path> _written;
    std::map<std::string, Json> _addedTemplates;
};

// "units/knight.yaml" gives "units/knight".
std::string WithoutExtension(std::string_view path);

}  // namespace Ostrevan::Baking
