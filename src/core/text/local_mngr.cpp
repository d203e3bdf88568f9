/*
 * Settles the language at start, from the stored choice or the device's locale, and changes it
 * later at the player's wish. Both ways run SetLocalType first and Localize second, because the
 * labels read their texts from DbLocal, which SetLocalType has to switch beforehand. The labels
 * are raw pointers in _labelList that they enter and leave themselves. A later change also
 * switches _outgame off and on again across frames.
 */
#include "core/text/local_mngr.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "core/text/db_local.h"
#include "engine/scene/scenes.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/services/wall_clock.h"

namespace Ostrevan {
namespace {

using enum Localization;

// In the order of RestTimeTexts; the word that follows a remaining time must stay last, since
// MakeRestTimeTexts clears back().
constexpr std::array kRestTimeTextIds{2, 3, 4, 5, 32};

// Arabic is not here: only the player's own choice reaches it.
constexpr std::pair<std::string_view, Localization> kLanguageByCode[] = {
    {"fr", french}, {"id", indonesian}, {"it", italian}, {"ja", japanese},  {"ko", korean},
    {"nl", dutch},  {"ru", russian},    {"th", thai},    {"vi", vietnamese}};

// These languages share characters and draw them differently, and Thai, which parts only its phrases with spaces,
// breaks its lines by rules of its own.
std::string_view FontTagOf(Localization local) {
    switch (local) {
        case thai: return "th";
        case korean: return "ko";
        case japanese: return "ja";
        case chinese_simplified: return "zh-Hans";
        case chinese_traditional: return "zh-Hant";
        default: return "en";
    }
}

// The script outranks the region: "zh-Hans-HK" is simplified despite its HK, "zh_TW" is
// traditional, and a bare "zh" is simplified.
bool IsTraditionalChinese(std::string_view locale) {
    const auto has = [locale](std::string_view part) { return locale.find(part) != locale.npos; };
    return !has("Hans") && (has("Hant") || has("TW") || has("HK") || has("MO"));
}

// Without the hook the answer is no, which gives the Brazilian and the American variants.
bool IsEuCountry() {
    return LocalMngr::hooks().isEuCountry && LocalMngr::hooks().isEuCountry();
}

}  // namespace

void LocalMngr::InitMngr() {
    Scenes::KeepAcrossLoads(node());
}

void LocalMngr::OnStart() {
    const bool firstStart = Preferences::GetInt(SL_CHECKED) == 0;
    if (firstStart) Preferences::SetInt(SL_CHECKED, 1);

    // The default is one past the last language, so IsLanguage refuses it and a missing entry
    // leads to the device's language.
    const auto stored = static_cast<Localization>(Preferences::GetInt(LOCALKEY, kLanguageCount));
    const bool useStored = !firstStart && IsLanguage(stored);
    SetLocalType(useStored ? stored : GetSystemLangauge(), useStored);
    Localize();
}

void LocalMngr::SetLocalType(Localization localType, bool skipSave) {
    _localType = localType;
    DbLocal::instance()->SetLocal(localType);
    Font::SetLanguage(FontTagOf(localType));
    if (!skipSave) {
        Preferences::SetInt(LOCALKEY, static_cast<int>(localType));
        Preferences::Save();
    }
    // Last, so that the hook already finds the new language in DbLocal; the copy keeps the
    // function alive should it replace its own hook.
    if (const auto onLanguageSet = hooks().onLanguageSet) onLanguageSet();
}

Localization LocalMngr::GetSystemLangauge() {
    const std::string locale = Device::Locale();
    // "fr-CA" and "fr_CA" both give "fr"; without a separator the whole locale is the code.
    const std::string code = locale.substr(0, locale.find_first_of("_-"));
    if (code == "zh") return IsTraditionalChinese(locale) ? chinese_traditional : chinese_simplified;
    if (code == "pt") return IsEuCountry() ? portuguese_european : portuguese_brazilian;
    if (code == "es") return IsEuCountry() ? spanish_europe : spanish_america;
    for (const auto& [known, language] : kLanguageByCode) {
        if (code == known) return language;
    }
    return english;
}

bool LocalMngr::ChangeLocal(Localization local) {
    if (local == _localType) return false;
    SetLocalType(local, false);
    Localize();
    StartStep(UpdateOutgame());
    return true;
}

// Screens set many texts from code when they are enabled, so switching them off and on rewrites those too.
Task LocalMngr::UpdateOutgame() {
    co_await EndOfFrame();
    SetActive(_outgame, false);
    co_await NextFrame();
    SetActive(_outgame, true);
}

void LocalMngr::LocalizeLabelList(const std::vector<ILocalLabel*>& labels, Localization local) const {
    // By index: a label may register or remove others.
    for (size_t i = 0; i < labels.size(); ++i) {
        if (labels[i]) labels[i]->Localize(local, fontParams_Common, {});
    }
}

void LocalMngr::LocalizeLabelArr(std::span<ILocalLabel* const> labels, Localization local) const {
    LocalizeLabelList({labels.begin(), labels.end()}, local);
}

// Adding a label twice makes two entries, and RemoveLocalLabel takes out one, so the calls must
// come in pairs.
void LocalMngr::AddLocalLabel(ILocalLabel* label) {
    if (label) _labelList.push_back(label);
}

void LocalMngr::RemoveLocalLabel(ILocalLabel* label) {
    if (const auto entry = std::ranges::find(_labelList, label); entry != _labelList.end()) _labelList.erase(entry);
}

LocalMngr::RestTimeTexts LocalMngr::GetRestTimeTexts() {
    RestTimeTexts texts;
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = DbLocal::instance()->GetStr(kRestTimeTextIds[i]);
    return texts;
}

LocalMngr::RestTimeTexts LocalMngr::MakeRestTimeTexts(bool removeWordForLeft) {
    RestTimeTexts texts = GetRestTimeTexts();
    if (removeWordForLeft) texts.back().clear();
    return texts;
}

std::string LocalMngr::GetLocalTime() const {
    const std::time_t now = ToInt64(WallClock::Now());
    std::tm date{};
    localtime_r(&now, &date);
    // tm_year counts from 1900 and tm_mon from 0, so 100 and 2 mean 2000 and 3. Korean puts the
    // year first, the others the month.
    const int year = date.tm_year + 1900, month = date.tm_mon + 1, day = date.tm_mday;
    return _localType == korean ? fmt::format("{}/{}/{}", year, month, day) : fmt::format("{}/{}/{}", month, day, year);
}

void LocalMngr::Check(std::vector<std::string>& problems) const {
    // Labels index the list by language value, so a shorter one would leave the later languages
    // without a record.
    if (fontParams_Common.empty() || fontParams_Common.size() == kLanguageCount) return;
    problems.push_back(
        fmt::format("fontParams_Common needs a record for each of the {} languages, or none", kLanguageCount));
}

}  // namespace Ostrevan
