#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/tables/db_record.h"
#include "core/tables/i_db_table.h"

namespace Ostrevan {

// What every table does whatever its columns: reading, and finding rows by key.
class DbTableBase : public IDbTable {
public:
    const DbSchema& schema() const { return _schema; }

    std::string GetClientFilePath() const override;
    void Clear() final;
    void Read(std::string_view input, bool reset) final;
    // Stores an overlay: a second table text whose cells replace those of existing rows, now and after every Read.
    void ReadIconData(std::string_view input) override;

    // Ascending.
    const std::vector<int>& GetKeys() const;
    const std::vector<int>& GetKeysInFileOrder() const { return _fileOrder; }
    const DbRecordBase* Find(int key) const;
    bool HasData(int key) const { return _dic.contains(key); }

protected:
    explicit DbTableBase(const DbSchema& schema) : _schema(schema) {}

    // Runs before every read and on Clear: a table drops its derived lookups here.
    virtual void ClearKeys() { _keys.reset(); }
    virtual void OnReadCompleted() {}

    int FirstKeyOr(int none) const { return _dic.empty() ? none : GetKeys().front(); }
    int LastKeyOr(int none) const { return _dic.empty() ? none : GetKeys().back(); }

private:
    virtual std::unique_ptr<DbRecordBase> MakeRecord() const = 0;
    void UpdateIconData();

    const DbSchema& _schema;
    std::unordered_map<int, DbRecordBase*> _dic;
    std::vector<int> _fileOrder;
    // Every row ever read, so that one that was handed out stays valid when the table is read again.
    std::vector<std::unique_ptr<DbRecordBase>> _records;
    mutable std::optional<std::vector<int>> _keys;
    std::string _iconData;
};

// A read-only table of game data, one instance a class. No lookup fails: a missing row reads as 0, false or empty,
// and the Try forms answer whether the row was there.
template <class TTable, class TRecord>
class DbTable : public DbTableBase {
public:
    using Record = TRecord;
    using Int = typename Record::Int;
    using Float = typename Record::Float;
    using Bool = typename Record::Bool;
    using Str = typename Record::Str;
    using IntArr = typename Record::IntArr;
    using Local = typename Record::Local;

    // How an operation is told which row is meant: by its key, or by a record, which may be null.
    class Row {
    public:
        Row(const Record* record) : _record(record) {}
        Row(int key) : _record(instance()->GetRecord(key)) {}
        template <class Key>
        requires std::is_enum_v<Key> Row(Key key) : Row(static_cast<int>(key)) {}

        operator const Record*() const { return _record; }
        const Record* operator->() const { return _record; }

    private:
        const Record* _record;
    };

    static TTable* instance() {
        static TTable table;
        return &table;
    }

    const Record* GetRecord(int key) const { return static_cast<const Record*>(Find(key)); }
    template <class Key>
    requires std::is_enum_v<Key>
    const Record* GetRecord(Key key) const { return GetRecord(static_cast<int>(key)); }

    int GetInt(Row row, Int t) const { return row ? row->GetInt(t) : 0; }
    float GetFloat(Row row, Float t) const { return row ? row->GetFloat(t) : 0.0f; }
    bool GetBool(Row row, Bool t) const { return row && row->GetBool(t); }
    const std::string& GetStr(Row row, Str t) const { return row ? row->GetStr(t) : DbStrReader::DefaultValue; }
    const std::vector<int>& GetIntArr(Row row, IntArr t) const {
        return row ? row->GetIntArr(t) : DbIntArrReader::DefaultValue;
    }
    int GetLocalId(Row row, Local t) const { return row ? row->GetLocalId(t) : 0; }
    std::string GetLocalStr(Row row, Local t) const { return row ? row->GetLocalStr(t) : ""; }

    bool TryGetInt(Row row, Int t, int& value) const { return Answer(row, GetInt(row, t), value); }
    bool TryGetFloat(Row row, Float t, float& value) const { return Answer(row, GetFloat(row, t), value); }
    bool TryGetBool(Row row, Bool t, bool& value) const { return Answer(row, GetBool(row, t), value); }
    bool TryGetStr(Row row, Str t, std::string& value) const { return Answer(row, GetStr(row, t), value); }
    bool TryGetIntArr(Row row, IntArr t, std::vector<int>& value) const {
        return Answer(row, GetIntArr(row, t), value);
    }
    bool TryGetLocalId(Row row, Local t, int& value) const { return Answer(row, GetLocalId(row, t), value); }
    // Also false when the row's text id has no text.
    bool TryGetLocalStr(Row row, Local t, std::string& value) const {
        value.clear();
        return row && row->TryGetLocalStr(t, value);
    }

    void SetIntLabel(Label* label, Row row, Int t) const { Record::SetIntLabel(label, row, t); }
    void SetFloatLabel(Label* label, Row row, Float t) const { Record::SetFloatLabel(label, row, t); }
    void SetStrLabel(Label* label, Row row, Str t) const { Record::SetStrLabel(label, row, t); }
    void SetLocalLabel(Label* label, Row row, Local t, LabelArgs args = {}) const {
        Record::SetLocalLabel(label, row, t, args);
    }
    void SetIntSprite(Sprite* sprite, Row row, Int t) const { Record::SetIntSprite(sprite, row, t); }
    void SetStrSprite(Sprite* sprite, Row row, Str t) const { Record::SetStrSprite(sprite, row, t); }
    void SetIntButton(Button* button, Row row, Int t, bool setNormal, bool setPressed, bool setDisabled) const {
        Record::SetIntButton(button, row, t, setNormal, setPressed, setDisabled);
    }
    void SetStrButton(Button* button, Row row, Str t, bool setNormal, bool setPressed, bool setDisabled) const {
        Record::SetStrButton(button, row, t, setNormal, setPressed, setDisabled);
    }

protected:
    DbTable() : DbTableBase(Record::Columns::schema) {}

    template <class T>
    static bool Answer(const Record* record, const T& found, T& value) {
        value = found;
        return record != nullptr;
    }

private:
    std::unique_ptr<DbRecordBase> MakeRecord() const final { return std::make_unique<Record>(); }
};

// Answers a Try lookup from one of a table's derived maps: 0 and false when the key is absent.
template <class Map>
bool TryGetValue(const Map& map, int key, int& value) {
    const auto entry = map.find(key);
    value = entry == map.end() ? 0 : entry->second;
    return entry != map.end();
}

}  // namespace Ostrevan
