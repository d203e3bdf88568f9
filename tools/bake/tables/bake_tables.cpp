/*
 * Turns the table sources into the files that the game loads, all from one TableSet: texts first,
 * then word lists, then the tables. Texts and tables are also loaded from the very string that was
 * baked, while the word lists are only written.
 */
#include "bake/tables/bake_tables.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/bake.h"
#include "bake/tables/table_set.h"
#include "core/tables/db_encoder.h"
#include "core/tables/db_table.h"
#include "core/tables/db_tables.h"
#include "core/text/name_validator.h"

namespace Ostrevan::Baking {
namespace {

constexpr std::string_view kUntranslatedList = "DB/untranslated.txt";

void BakeTexts(Bake& bake, const TextSource& texts) {
    const std::string table = texts.ToStoredText();
    bake.Write(DbLocal::instance()->GetClientFilePath(), table);
    DbLocal::instance()->Read(table, true);

    std::string list;
    size_t count = 0;
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::vector<int> ids = texts.Untranslated(static_cast<Localization>(language));
        if (!ids.empty()) list += fmt::format("{}: {}\n", kLanguageNames[language], fmt::join(ids, " "));
        count += ids.size();
    }
    // Written even when empty, so that a list from an earlier bake does not outlast its gaps.
    bake.Write(kUntranslatedList, list);
    if (count > 0)
        bake.Note(fmt::format("{} missing translations are baked as English; see {}", count, kUntranslatedList));
}

void BakeWordLists(Bake& bake) {
    for (std::string_view path : NameValidator::forbiddenWordFiles) {
        // All that follows the first hyphen names the source file: a path ending in "-en" reads
        // text/forbidden/en.txt.
        const std::string_view language = path.substr(path.find('-') + 1);
        std::string words;
        for (const SourceLine& line : ReadSourceLines(bake.Source() / fmt::format("text/forbidden/{}.txt", language)))
            words += line.text + '\n';
        bake.Write(path, DbEncoder::Encode(words));
    }
}

}  // namespace

void BakeTables(Bake& bake) {
    const TableSet sources(bake.Source());
    BakeTexts(bake, sources.texts());
    BakeWordLists(bake);
    for (DbTableBase* table : DbTables::All()) {
        const std::string text = sources[table->schema().name()].ToStoredText();
        bake.Write(table->GetClientFilePath(), DbEncoder::Encode(text));
        // Read takes the plain text; only the written file holds the encoded form.
        table->Read(text, true);
    }
}

}  // namespace Ostrevan::Baking
