#include "app/game.h"

#include <fmt/format.h>

#include "app/components.h"
#include "app/stage_option.h"
#include "core/text/local_mngr.h"
#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/services/data_folder.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/services/settings.h"
#include "publisher/consent/gdpr_mngr.h"

namespace Ostrevan {

namespace {

// As if the player had picked it in the settings.
bool ChooseLanguage(std::string_view name) {
    const std::optional<Localization> language = FindLanguage(name);
    if (!language) return false;
    Preferences::SetInt(LocalMngr::SL_CHECKED, 1);
    Preferences::SetInt(LocalMngr::LOCALKEY, static_cast<int>(*language));
    return true;
}

// A text setting takes the value as it stands; any other kind is written as JSON.
std::optional<std::string> ChooseSetting(std::string_view assignment) {
    const size_t equals = assignment.find('=');
    const std::string_view key = assignment.substr(0, equals);
    const Json& current = Settings::Get(key);
    if (equals == assignment.npos || current.IsNull())
        return fmt::format("'{}' names no setting: write KEY=VALUE with a key of settings.json.", assignment);
    const std::string_view text = assignment.substr(equals + 1);
    std::optional<Json> value = current.IsString() ? Json(text) : Json::Parse(text);
    if (!value || value->IsString() != current.IsString() || value->IsNumber() != current.IsNumber() ||
        value->IsBool() != current.IsBool() || value->IsArray() != current.IsArray() ||
        value->IsObject() != current.IsObject())
        return fmt::format("The setting '{}' must be a value like {}.", key, current.Dump());
    Settings::Set(key, std::move(*value));
    return std::nullopt;
}

}  // namespace

// The server's threads are joined and its database closed before the world lets go of the data folder that holds
// it, and removes it when it was a fresh one.
Game::~Game() {
    _world.NotifyQuit();
    _server.reset();
}

std::optional<std::string> Game::Start(const GameOptions& options) {
    const std::optional<StageOption> stage = StageOption::Parse(options.stage);
    if (!stage && !options.stage.empty()) {
        return fmt::format(
            "'{}' names no stage: write KIND:ID, where KIND is stage, tower, sprint, tutorial, racing or test.",
            options.stage);
    }
    if (!Content::IsBaked()) {
        return fmt::format("The game's content is missing from {}; scripts/play builds it.",
                           Content::Folder().string());
    }
    if (!options.dataFolder.empty()) {
        if (std::optional<std::string> failure = DataFolder::Open(options.dataFolder)) return failure;
    }
    Settings::Override(DataFolder::Get() / "settings.json");
    for (const std::string& assignment : options.settings) {
        if (std::optional<std::string> failure = ChooseSetting(assignment)) return failure;
    }
    Preferences::Open(DataFolder::Get() / "preferences.json");
    if (!options.language.empty() && !ChooseLanguage(options.language))
        return fmt::format("There is no language '{}': write one of {}.", options.language,
                           fmt::join(kLanguageNames, ", "));
    // Players in the EU read the European kinds of Portuguese and Spanish.
    LocalMngr::hooks().isEuCountry = [] { return Palunex::GdprMngr::Instance().isEu; };
    Random::Seed(options.seed);
    RegisterAllComponents();
    StartOwnServer();

    // A battle opened by itself skips the title.
    const std::string scene = stage && options.scene == GameOptions().scene ? "root" : options.scene;
    if (!Templates::Load("scenes/" + scene)) return fmt::format("There is no scene '{}'.", scene);
    Scenes::LoadNow(scene);
    return stage ? stage->Open() : std::nullopt;
}

// Without its server the game goes on; only the tower, the sprint race and coupons fail.
void Game::StartOwnServer() {
    if (Settings::Get("gameServer").AsString().empty()) {
        const Path folder = DataFolder::Get() / "server";
        _server.emplace(Server::ServerSettings::Load(folder), Server::ServerRules::FromContent());
        if (const std::optional<std::string> failure = _server->Start({folder})) Log::Warning("{}", *failure);
        Settings::Set("gameServer", _server->Address());
    }
    for (const char* key : {"timeServer", "publisherServer", "contentServer"}) {
        if (Settings::Get(key).AsString().empty()) Settings::Set(key, Settings::Get("gameServer"));
    }
}

Path DefaultDataFolder() {
    const Path folder = Device::UserFolder("Palunex", "Ostrevan");
    return folder.empty() ? Files::ProgramFolder() / "data" : folder;
}

}  // namespace Ostrevan
