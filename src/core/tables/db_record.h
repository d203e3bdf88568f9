/*
 * Holds one table row as typed cells and puts those cells on labels, sprites and buttons. The
 * untyped base stores a vector for each kind of cell, and the template on top of it indexes those
 * vectors with the column enumerations. A display call goes through a static method that accepts a
 * null record, asks a virtual hook for the text or sprite name and hands the answer to the label
 * or sprite helpers. A record class thus changes how a cell looks by overriding a hook, not the
 * display methods.
 */
#pragma once

#include <string>
#include <vector>

#include "core/tables/db_field_reader.h"
#include "core/tables/db_schema.h"
#include "core/tables/db_sprite_util.h"
#include "core/text/db_local.h"
#include "engine/base/format.h"

namespace Ostrevan {

// What fills the {0} and {1} of a label's text, in braces: `SetLocalLabel(label, column, {count, name})`.
using LabelArgs = std::initializer_list<FormatArg>;

// A row's key and its cells, by kind.
class DbRecordBase {
public:
    // Each vector is indexed by the value of the matching enumeration, so its cells must stand in
    // the order of the columns. Localized columns hold text ids, hence the int reader.
    struct Cells {
        std::vector<DbIntReader> ints;
        std::vector<DbFloatReader> floats;
        std::vector<DbBoolReader> bools;
        std::vector<DbStrReader> strs;
        std::vector<DbIntArrReader> intArrs;
        std::vector<DbIntReader> localIds;
    };

    virtual ~DbRecordBase() = default;

    // Taking the cells by value and moving them lets a caller that passes a temporary hand its
    // vectors over without copying them.
    void Set(int key, Cells cells) {
        _key = key;
        _cells = std::move(cells);
    }

    int GetKey() const { return _key; }
    const std::vector<DbIntReader>& GetIntFields() const { return _cells.ints; }
    const std::vector<DbFloatReader>& GetFloatFields() const { return _cells.floats; }
    const std::vector<DbBoolReader>& GetBoolFields() const { return _cells.bools; }
    const std::vector<DbStrReader>& GetStrFields() const { return _cells.strs; }
    const std::vector<DbIntArrReader>& GetIntArrFields() const { return _cells.intArrs; }
    const std::vector<DbIntReader>& GetLocalFields() const { return _cells.localIds; }

private:
    friend class DbTableBase;

    int _key = 0;
    Cells _cells;
};

// One row of a table, read by the column enumerations of OSV_COLUMNS. A record class overrides the hooks to say how
// its cells look on a label and which sprite they name.
template <class TColumns>
class DbRecord : public DbRecordBase {
public:
    using Columns = TColumns;
    using Int = typename Columns::Int;
    using Float = typename Columns::Float;
    using Bool = typename Columns::Bool;
    using Str = typename Columns::Str;
    using IntArr = typename Columns::IntArr;
    using Local = typename Columns::Local;

    // These getters do not check bounds. Set must first have supplied a cell for every column that
    // is read, because a new record's vectors are empty.
    int GetInt(Int t) const { return GetIntFields()[FieldIndex(t)].GetValue(); }
    float GetFloat(Float t) const { return GetFloatFields()[FieldIndex(t)].GetValue(); }
    bool GetBool(Bool t) const { return GetBoolFields()[FieldIndex(t)].GetValue(); }
    const std::string& GetStr(Str t) const { return GetStrFields()[FieldIndex(t)].GetValue(); }
    const std::vector<int>& GetIntArr(IntArr t) const { return GetIntArrFields()[FieldIndex(t)].GetValue(); }
    int GetLocalId(Local t) const { return GetLocalFields()[FieldIndex(t)].GetValue(); }
    // The record keeps only the id; the text is asked of DbLocal again on each call.
    std::string GetLocalStr(Local t) const { return DbLocal::instance()->GetStr(GetLocalId(t)); }
    bool TryGetLocalStr(Local t, std::string& value) const {
        return DbLocal::instance()->TryGetStr(GetLocalId(t), value);
    }

    // By default an int column names no sprite. The atlas is reset so that a variable the caller
    // reuses cannot keep the atlas of an earlier lookup.
    virtual std::string GetIntSpriteName(Int, Asset<Atlas>& atlas) const {
        atlas = {};
        return {};
    }
    // The cell itself is the sprite name, but the atlas comes back empty; a class whose sprites
    // need an atlas has to override this and supply it.
    virtual std::string GetStrSpriteName(Str t, Asset<Atlas>& atlas) const {
        atlas = {};
        return GetStr(t);
    }

    // Without a record, a label is emptied and a sprite hidden.
    static void SetIntLabel(Label* label, const DbRecord* record, Int t) {
        DbLabelUtil::ShowText(label, record ? record->GetIntLabelText(t) : "");
    }
    static void SetFloatLabel(Label* label, const DbRecord* record, Float t) {
        DbLabelUtil::ShowText(label, record ? record->GetFloatLabelText(t) : "");
    }
    static void SetStrLabel(Label* label, const DbRecord* record, Str t) {
        DbLabelUtil::ShowText(label, record ? record->GetStrLabelText(t) : "");
    }
    // The arguments are filled in after the hook has returned its text, so an override may return
    // a pattern with placeholders. An initializer list does not own its elements, so args must not
    // be kept beyond the call.
    static void SetLocalLabel(Label* label, const DbRecord* record, Local t, LabelArgs args = {}) {
        DbLabelUtil::ShowText(label, record ? FormatTextWith(record->GetLocalLabelText(t), args) : "");
    }
    static void SetIntSprite(Sprite* sprite, const DbRecord* record, Int t) {
        Asset<Atlas> atlas;
        // The hook fills atlas while it returns the name, so it has to run in a statement before
        // SetSprite. Inside one argument list the order of the two would be unspecified.
        const std::string name = record ? record->GetIntSpriteName(t, atlas) : "";
        DbSpriteUtil::SetSprite(sprite, atlas, name);
    }
    static void SetStrSprite(Sprite* sprite, const DbRecord* record, Str t) {
        Asset<Atlas> atlas;
        const std::string name = record ? record->GetStrSpriteName(t, atlas) : "";
        DbSpriteUtil::SetSprite(sprite, atlas, name);
    }
    static void SetIntButton(Button* button, const DbRecord* record, Int t, bool setNormal, bool setPressed,
                             bool setDisabled) {
        // The hook needs somewhere to write its atlas, but SetButton is given the name alone.
        Asset<Atlas> unused;
        DbSpriteUtil::SetButton(button, record ? record->GetIntSpriteName(t, unused) : "", setNormal, setPressed,
                                setDisabled);
    }
    static void SetStrButton(Button* button, const DbRecord* record, Str t, bool setNormal, bool setPressed,
                             bool setDisabled) {
        Asset<Atlas> unused;
        DbSpriteUtil::SetButton(button, record ? record->GetStrSpriteName(t, unused) : "", setNormal, setPressed,
                                setDisabled);
    }

    void SetIntLabel(Label* label, Int t) const { SetIntLabel(label, this, t); }
    void SetFloatLabel(Label* label, Float t) const { SetFloatLabel(label, this, t); }
    void SetStrLabel(Label* label, Str t) const { SetStrLabel(label, this, t); }
    void SetLocalLabel(Label* label, Local t, LabelArgs args = {}) const { SetLocalLabel(label, this, t, args); }
    void SetIntSprite(Sprite* sprite, Int t) const { SetIntSprite(sprite, this, t); }
    void SetStrSprite(Sprite* sprite, Str t) const { SetStrSprite(sprite, this, t); }
    void SetIntButton(Button* button, Int t, bool setNormal, bool setPressed, bool setDisabled) const {
        SetIntButton(button, this, t, setNormal, setPressed, setDisabled);
    }
    void SetStrButton(Button* button, Str t, bool setNormal, bool setPressed, bool setDisabled) const {
        SetStrButton(button, this, t, setNormal, setPressed, setDisabled);
    }

protected:
    // Int and float cells show as empty text until a record class overrides these two hooks,
    // whereas string and localized cells show their own text by default.
    virtual std::string GetIntLabelText(Int) const { return {}; }
    virtual std::string GetFloatLabelText(Float) const { return {}; }
    virtual std::string GetStrLabelText(Str t) const { return GetStr(t); }
    virtual std::string GetLocalLabelText(Local t) const { return GetLocalStr(t); }

    // The values come back in the order of `fields`, not of the columns, and a column listed twice
    // appears twice.
    template <size_t Count>
    std::vector<int> GetInts(const std::array<Int, Count>& fields) const {
        std::vector<int> values;
        for (Int field : fields) values.push_back(GetInt(field));
        return values;
    }

private:
    static size_t FieldIndex(auto column) { return static_cast<size_t>(column); }
};

}  // namespace Ostrevan
