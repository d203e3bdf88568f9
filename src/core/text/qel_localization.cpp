/*
 * Writes a text of the table, its arguments filled in, on the label of the same node. The shorter
 * overloads lead to the Localize that takes a language, which dresses the label first and sets its
 * text last. StoreArgs copies the arguments, so that LocalMngr can localise again without knowing
 * them. Once OnStart has registered a component, OnDisable takes it off the manager's list and
 * OnEnable puts it back.
 */
#include "core/text/qel_localization.h"

#include "core/text/db_local.h"
#include "core/text/local_mngr.h"
#include "engine/base/log.h"
#include "engine/math/random.h"

namespace Ostrevan {
namespace {

void ApplyFont(const FontParam_Common& font, Label& label) {
    if (font.trueTypeFont) label.SetFont(*font.trueTypeFont);
    if (font.fontStyle) label.SetFontStyle(*font.fontStyle);
    if (font.effectStyle) label.SetEffectStyle(*font.effectStyle);
    if (font.effectColor) label.SetEffectColor(*font.effectColor);
    if (font.effectDistance) label.SetEffectDistance(*font.effectDistance);
}

}  // namespace

void QelLocalization::SetTextId(int textId, bool skipLocalize) {
    localId = textId;
    if (!skipLocalize) Localize();
}

void QelLocalization::SetTextId(int textId, Args args) {
    localId = textId;
    Localize(args);
}

void QelLocalization::Localize(Args args) {
    if (const LocalMngr* mngr = LocalMngr::instance()) Localize(mngr->GetLocalType(), mngr->fontParams_Common, args);
}

void QelLocalization::Localize(Localization local, std::span<const FontParam_Common> fontParam_commons,
                               std::span<const FormatArg> args) {
    if (!args.empty()) StoreArgs(args);
    Label* label = GetLabel();
    if (!label) return Log::Warning("{} has no label", node()->Name());

    label->SetEnabled(true);
    // Short or empty lists skip their step, and a negative value turns into an index too large for
    // both.
    const auto language = static_cast<size_t>(local);
    if (language < fontParam_commons.size()) ApplyFont(fontParam_commons[language], *label);
    if (language < maxLines.size()) label->SetMaxLineCount(maxLines[language]);

    // This must precede the lookup, since a derived class may pick the id here.
    UpdateLocalId();
    std::string pattern;
    // The label keeps its old text here, but has already been enabled and dressed.
    if (localId < 1 || !DbLocal::instance()->TryGetStr(localId, pattern)) return;
    std::vector<FormatArg> stored;
    // _args starts with a single 0, so a pattern such as "Lv {0}" reads "Lv 0" until arguments
    // arrive.
    for (const StoredArg& arg : _args) std::visit([&](const auto& value) { stored.emplace_back(value); }, arg);
    label->SetText(FormatTextWith(pattern, stored));
}

Label* QelLocalization::GetLabel() {
    if (!_label) _label = node()->GetComponent<Label>();
    return _label;
}

void QelLocalization::Hide() {
    if (Label* label = GetLabel()) label->SetEnabled(false);
}

void QelLocalization::Check(std::vector<std::string>& problems) const {
    if (!node()->GetComponent<Label>()) problems.push_back("there is no Label on its node");
    CheckTextId(localId, problems);
}

void QelLocalization::CheckTextId(int textId, std::vector<std::string>& problems) {
    // A bake of the templates alone has no texts to ask.
    const DbLocal& texts = *DbLocal::instance();
    if (textId > 0 && !texts.IsEmpty() && !texts.HasData(textId))
        problems.push_back(fmt::format("there is no text {}", textId));
}

void QelLocalization::OnStart() {
    // If the label is hidden now, the flag stays false and a later OnEnable does not register it.
    _hasRegistered = TryRegister();
}

void QelLocalization::OnEnable() {
    if (_hasRegistered) TryRegister();
}

void QelLocalization::OnDisable() {
    if (!_hasRegistered) return;
    // The manager ignores a label that is not listed, as after an OnEnable that found it hidden.
    if (LocalMngr* mngr = LocalMngr::instance()) mngr->RemoveLocalLabel(this);
}

void QelLocalization::StoreArgs(std::span<const FormatArg> args) {
    _args.clear();
    for (const FormatArg& arg : args) {
        std::visit(
            [this]<class T>(T value) {
                // Numbers keep their type; a text becomes an owned string, since the caller's may
                // be gone when the language changes.
                _args.emplace_back(std::conditional_t<std::is_arithmetic_v<T>, T, std::string>(value));
            },
            arg.value);
    }
}

// Localising enables the label, so one that was hidden stays out of it.
bool QelLocalization::TryRegister() {
    if (!GetLabel() || !_label->IsEnabled()) return false;

    if (LocalMngr* mngr = LocalMngr::instance()) {
        mngr->AddLocalLabel(this);
        Localize();
    } else {
        // The overload that takes only arguments would do nothing without a manager, so the
        // table's language is passed directly.
        Localize(DbLocal::instance()->GetLocal(), {}, {});
    }
    return true;
}

void QelLocalizationRandom::Check(std::vector<std::string>& problems) const {
    QelLocalization::Check(problems);
    for (int id = _localIdMin; id <= _localIdMax; ++id) CheckTextId(id, problems);
}

void QelLocalizationRandom::UpdateLocalId() {
    // With 10 and 12, Range(10, 13) draws 10, 11 or 12. The draw replaces an id given to
    // SetTextId.
    localId = Random::Range(_localIdMin, _localIdMax + 1);
}

}  // namespace Ostrevan
