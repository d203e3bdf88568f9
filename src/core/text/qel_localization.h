#pragma once

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "core/text/local_label.h"

namespace Ostrevan {

// Shows a text of the text table on its node's label, in the current language and again after every change.
class QelLocalization : public Component, public ILocalLabel {
public:
    using Args = std::initializer_list<FormatArg>;

    int GetLocalId() const { return localId; }
    void SetTextId(int textId, bool skipLocalize = false);
    // The arguments fill {0}, {1} and so on, and are kept for later texts and languages.
    void SetTextId(int textId, Args args);
    // Does nothing without a language manager.
    void Localize(Args args = {});
    void Localize(Localization local, std::span<const FontParam_Common> fontParam_commons,
                  std::span<const FormatArg> args) override;
    Label* GetLabel();
    void Hide();

    int localId = 0;            // At 0 or below, and for an id without a text, the label keeps what it shows.
    std::vector<int> maxLines;  // By language.

    void Check(std::vector<std::string>& problems) const override;
    OSV_FIELDS(localId, maxLines)

protected:
    virtual void UpdateLocalId() {}
    static void CheckTextId(int textId, std::vector<std::string>& problems);

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using StoredArg = std::variant<int64_t, float, double, std::string>;

    void StoreArgs(std::span<const FormatArg> args);
    bool TryRegister();

    Handle<Label> _label;
    std::vector<StoredArg> _args{int64_t{0}};
    bool _hasRegistered = false;
};

// Draws its text anew from a range of ids, both ends included, at every localisation.
class QelLocalizationRandom : public QelLocalization {
public:
    void Check(std::vector<std::string>& problems) const override;
    OSV_DERIVED_FIELDS(QelLocalization, _localIdMin, _localIdMax)

private:
    void UpdateLocalId() override;

    int _localIdMin = 0;
    int _localIdMax = 0;
};

}  // namespace Ostrevan
