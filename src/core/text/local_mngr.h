#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/mngr.h"
#include "core/text/local_label.h"

namespace Ostrevan {

// Picks the language when the game starts, switches it, and keeps the labels on screen in step.
class LocalMngr : public Mngr<LocalMngr> {
public:
    static constexpr std::string_view LOCALKEY = "local";
    static constexpr std::string_view SL_CHECKED = "SL_CHECKED";

    // The words for day, hour, minute and second, and the one that follows a remaining time.
    using RestTimeTexts = std::array<std::string, 5>;

    // What the floors above supply. They may be set before the manager exists.
    struct Hooks {
        std::function<void()> onLanguageSet;  // For texts that were handed to the system, such as notifications.
        std::function<bool()> isEuCountry;    // Decides between the two kinds of Portuguese and of Spanish.
    };
    static Hooks& hooks() { return World::Current().Service<Hooks>(); }

    Localization GetLocalType() const { return _localType; }
    // Leaves the labels as they are.
    void SetLocalType(Localization localType, bool skipSave);
    static Localization GetSystemLangauge();
    // The player's choice: saves it and rewrites the screen. False when that language is the current one.
    bool ChangeLocal(Localization local);

    void Localize() { LocalizeLabelList(_labelList, _localType); }
    void LocalizeLabelList(const std::vector<ILocalLabel*>& labels, Localization local) const;
    void LocalizeLabelArr(std::span<ILocalLabel* const> labels, Localization local) const;
    // A label must remove itself before it goes.
    void AddLocalLabel(ILocalLabel* label);
    void RemoveLocalLabel(ILocalLabel* label);

    static RestTimeTexts GetRestTimeTexts();
    static RestTimeTexts MakeRestTimeTexts(bool removeWordForLeft);
    // Today's date in the device's time zone.
    std::string GetLocalTime() const;

    std::vector<FontParam_Common> fontParams_Common;

    void Check(std::vector<std::string>& problems) const override;
    OSV_FIELDS(fontParams_Common, Optional(_outgame))

private:
    void InitMngr() override;
    void OnStart() override;
    Task UpdateOutgame();

    Localization _localType = Localization::english;
    std::vector<ILocalLabel*> _labelList;
    Handle<Node> _outgame;
};

}  // namespace Ostrevan
