/*
 * Declares how code reads loaded tables by name, row key and column name, and the store-backed
 * class that does it. A table has to go in through AddData before a getter can find it. Most typed
 * getters come in two forms: one searches by table and key, the other takes a row from GetDataDic,
 * which saves repeating that search when several columns of one row are needed.
 */
#pragma once

#include <optional>
#include <vector>

#include "core/tables/csv_reader.h"

namespace Ostrevan {

// Typed getters over untyped tables. What is missing is logged, and reads as nothing or as the type's default.
class IDataHandler {
public:
    // Virtual, so that a handler can be deleted through a pointer to this interface.
    virtual ~IDataHandler() = default;

    // The text must be in the stored dialect, with its header on the fourth line; a shorter text
    // adds an empty table.
    virtual void AddData(std::string_view csvName, std::string_view input) = 0;
    // The table is taken by value, so a caller that is done with its copy can move it in.
    virtual void AddData(std::string_view csvName, CsvTable dataDic) = 0;
    // The row belongs to the store. The pointer is null when the table or the key is missing, and
    // must not be kept past the next AddData for the same name.
    virtual const CsvRow* GetDataDic(std::string_view csvName, int key) const = 0;
    // The cell pointer follows the same lifetime rule as the row from GetDataDic.
    virtual const CsvValue* GetData(std::string_view csvName, int key, std::string_view variableName) const = 0;
    // The way to probe for a row without filling the log.
    virtual bool HasData(std::string_view csvName, int key) const = 0;
    // Nothing means that there is no such table; an empty list means a table without rows.
    virtual std::optional<std::vector<int>> GetKeys(std::string_view csvName) const = 0;
    virtual std::string GetString(std::string_view csvName, int key, std::string_view variableName) const = 0;
    virtual std::string GetString(const CsvRow* dataDic, std::string_view variableName) const = 0;
    // The answer is 0 for a missing cell as well as for one that is no whole number, so a caller
    // that must tell these from a real 0 needs GetData.
    virtual int GetInt(std::string_view csvName, int key, std::string_view variableName) const = 0;
    virtual int GetInt(const CsvRow* dataDic, std::string_view variableName) const = 0;
    // The numbers in the cell are separated by slashes.
    virtual std::optional<std::vector<int>> GetIntList(std::string_view csvName, int key,
                                                       std::string_view variableName) const = 0;
    virtual std::optional<std::vector<int>> GetIntList(const CsvRow* dataDic, std::string_view variableName) const = 0;
    virtual bool GetBool(std::string_view csvName, int key, std::string_view variableName) const = 0;
    virtual bool GetBool(const CsvRow* dataDic, std::string_view variableName) const = 0;
    virtual float GetFloat(std::string_view csvName, int key, std::string_view variableName) const = 0;
    virtual float GetFloat(const CsvRow* dataDic, std::string_view variableName) const = 0;
    // The named cell holds a text id, and `local` is the column of the text table to read.
    virtual std::string GetLocal(std::string_view csvName, int key, std::string_view variableName,
                                 std::string_view local) const = 0;
};

// Keeps untyped tables by file name. All handlers share one store.
class DataHandler final : public IDataHandler {
public:
    void AddData(std::string_view csvName, std::string_view input) override;
    void AddData(std::string_view csvName, CsvTable dataDic) override;
    const CsvRow* GetDataDic(std::string_view csvName, int key) const override;
    const CsvValue* GetData(std::string_view csvName, int key, std::string_view variableName) const override;
    bool HasData(std::string_view csvName, int key) const override;
    std::optional<std::vector<int>> GetKeys(std::string_view csvName) const override;
    std::string GetString(std::string_view csvName, int key, std::string_view variableName) const override;
    std::string GetString(const CsvRow* dataDic, std::string_view variableName) const override;
    int GetInt(std::string_view csvName, int key, std::string_view variableName) const override;
    int GetInt(const CsvRow* dataDic, std::string_view variableName) const override;
    std::optional<std::vector<int>> GetIntList(std::string_view csvName, int key,
                                               std::string_view variableName) const override;
    std::optional<std::vector<int>> GetIntList(const CsvRow* dataDic, std::string_view variableName) const override;
    bool GetBool(std::string_view csvName, int key, std::string_view variableName) const override;
    bool GetBool(const CsvRow* dataDic, std::string_view variableName) const override;
    float GetFloat(std::string_view csvName, int key, std::string_view variableName) const override;
    float GetFloat(const CsvRow* dataDic, std::string_view variableName) const override;
    std::string GetLocal(std::string_view csvName, int key, std::string_view variableName,
                         std::string_view local) const override;

private:
    // Static, so a table added through one handler is seen by the others at once.
    static std::map<std::string, CsvTable, std::less<>>& data();
    static const CsvTable* FindTable(std::string_view csvName);
};

}  // namespace Ostrevan
