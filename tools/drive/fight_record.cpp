/*
 * Records a fight as a text file and replays it later to show that the battle still runs the same,
 * step for step. RecordFight plays the stage's setup lines, lets Fight run while a Checker folds
 * each step into a running hash, and writes the setup, orders, checks and end. ReplayFight reads
 * these back, repeats the setup, gives the recorded orders at their steps and compares the hashes
 * of a fresh Checker. As each hash covers all steps so far, the first check to fail bounds where
 * the battles parted, and the hashes of the units let Difference name one.
 */
#include "drive/fight_record.h"

#include <bit>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "app/stage_option.h"
#include "battle/model/model_handler_impl.h"
#include "battle/model/units/team.h"
#include "battle/model/units/unit.h"
#include "battle/setup/records/unit_data.h"
#include "core/tables/db_stage.h"
#include "core/tables/db_stage_sprint.h"
#include "core/tables/db_stage_tower.h"
#include "drive/bot/fight.h"
#include "drive/bot/orders.h"
#include "drive/driver.h"
#include "engine/base/format.h"

namespace Ostrevan::Driving {

using namespace Ingame::Model;

namespace {

// A lower number narrows down where a battle parted but lengthens the record. A replay passes over
// steps for which the record has no check.
constexpr int kStepsPerHash = 30;
constexpr int kFullDeckLevel = 9;

// Where one unit stands, as a short hash beside its number in the battle.
struct UnitState {
    int id = 0;
    uint32_t hash = 0;

    bool operator==(const UnitState&) const = default;
};

struct Check {
    uint64_t hash = 0;  // Of every step so far.
    std::vector<UnitState> units;
};

// Each unit in the order of the battle's own hash.
std::vector<UnitState> UnitStates(const ModelHandlerImpl& model) {
    std::vector<UnitState> states;
    for (const Team* team : LastToFirst(model.GetTeams())) {
        for (const Unit* unit : LastToFirst(team->GetUnits())) {
            // FNV-1a with its 32-bit start and prime, taking a whole float at a time. It covers
            // position and HP alone and works on their bits, so even the last digit counts.
            uint32_t hash = 2166136261u;
            const Vec3& pos = unit->GetPhy()->GetRootPos();
            for (float value : {pos.x, pos.y, pos.z, unit->GetStat()->GetHp()})
                hash = (hash ^ std::bit_cast<uint32_t>(value)) * 16777619u;
            states.push_back({unit->GetId()->ingameId, hash});
        }
    }
    return states;
}

const Unit* FindUnit(const ModelHandlerImpl& model, int id) {
    for (const Team* team : LastToFirst(model.GetTeams())) {
        for (const Unit* unit : LastToFirst(team->GetUnits()))
            if (unit->GetId()->ingameId == id) return unit;
    }
    return nullptr;
}

std::string Describe(const ModelHandlerImpl& model, int id) {
    const Unit* unit = FindUnit(model, id);
    if (!unit) return fmt::format("unit {}, which is gone", id);
    const Vec3& pos = unit->GetPhy()->GetRootPos();
    return fmt::format("unit {} ({} {} of team {}, at ({}, {}, {}) with {} HP)", id, unit->GetUnitData()->id,
                       unit->GetUnitData()->name, unit->GetTeamId(), pos.x, pos.y, pos.z, unit->GetStat()->GetHp());
}

// Why the battle at `step` is not the one recorded, naming the first unit that differs.
std::string Difference(const ModelHandlerImpl& model, int step, const Check& recorded, const Check& now) {
    // Stops at the first unequal pair or at the end of the shorter list. Recorded 7, 8, 9 against
    // 7, 9 now gives the pair 8 and 9, so the message names both; recorded 7, 8 against 7 reports
    // 8 as missing.
    const auto [was, is] = std::ranges::mismatch(recorded.units, now.units);
    std::string why;
    if (was != recorded.units.end() && is != now.units.end()) {
        why = was->id == is->id ? fmt::format("{} is the first unit that differs", Describe(model, is->id))
                                : fmt::format("where unit {} was recorded stands {}", was->id, Describe(model, is->id));
    } else if (was != recorded.units.end()) {
        why = fmt::format("unit {}, the first that differs, is missing", was->id);
    } else if (is != now.units.end()) {
        why = fmt::format("{}, the first that differs, was not recorded", Describe(model, is->id));
    } else {
        // What differs is not in the position or HP of this step. A replay stops at its first bad
        // check, so the one before still agreed: a failure at step 90 points to the steps after
        // 60.
        why = fmt::format("every unit stands as recorded, but the battle parted from the record after step {}",
                          step - kStepsPerHash);
    }
    return fmt::format("step {} differs from the record: {}", step, why);
}

std::string ResultOf(const std::optional<bool>& win) {
    return !win ? "running" : *win ? "win" : "loss";
}

// Compared as one text before a replay. The frame rate is not part of it, so a replay at another
// rate is not refused.
std::string OptionsOf(const Driver& driver) {
    const DriveOptions& options = driver.Options();
    return fmt::format("--stage {} --seed {} --size {}x{}", options.game.stage, options.game.seed, options.width,
                       options.height);
}

template <class Number>
std::optional<Number> ParseWord(std::string_view word, int base = 10) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base);
    // The whole word has to be used: "12" gives 12, while "12x" and an empty word give nothing.
    if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
    return number;
}

// A record as read back.
struct Record {
    std::string options;
    std::vector<std::string> setup;
    std::map<int, std::vector<std::string>> orders;
    std::map<int, Check> checks;
    int steps = 0;
    std::string result;
    uint64_t hash = 0;  // Of every step.
};

// The first word sorts each line. A number assigns it to a step, with the hash, the end or the
// orders of that step after it; anything else is a setup line, kept as it stands. So "card-level
// 4" is setup, and a line that starts with "30 hash" is a check.
Record Read(const Path& file) {
    std::ifstream in(file);
    if (!in) throw DriveError(fmt::format("cannot read {}", file.string()));
    Record record;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto fail = [&] {
            return DriveError(fmt::format("{}:{}: no part of a recorded fight", file.string(), number));
        };
        // The options stand in a comment line, so they have to be taken before comments are
        // skipped; 11 is the length of the prefix.
        if (line.starts_with("# options: ")) record.options = line.substr(11);
        if (line.empty() || line.starts_with('#')) continue;
        const size_t space = line.find(' ');
        const std::optional<int> step = ParseWord<int>(std::string_view(line).substr(0, space));
        if (!step) {
            record.setup.push_back(line);
            continue;
        }
        if (space == std::string::npos) throw fail();
        std::istringstream words(line.substr(space + 1));
        std::string word;
        words >> word;
        if (word == "hash") {
            Check check;
            std::string hash;
            words >> hash;
            const std::optional<uint64_t> value = ParseWord<uint64_t>(hash, 16);
            if (!value) throw fail();
            check.hash = *value;
            for (std::string unit; words >> unit;) {
                const size_t colon = unit.find(':');
                const auto id = ParseWord<int>(std::string_view(unit).substr(0, colon));
                // "7:0000abcd" is unit 7 with that hash in hexadecimal. Without a colon the state
                // stays empty, which fails below.
                const auto state =
                    colon == std::string::npos ? std::nullopt : ParseWord<uint32_t>(unit.substr(colon + 1), 16);
                if (!id || !state) throw fail();
                check.units.push_back({*id, *state});
            }
            record.checks[*step] = std::move(check);
        } else if (word == "end") {
            std::string hash;
            record.steps = *step;
            words >> record.result >> hash;
            const std::optional<uint64_t> value = ParseWord<uint64_t>(hash, 16);
            if (!value) throw fail();
            record.hash = *value;
        } else {
            // Orders are split at commas, so an order must hold none, nor may the first one begin
            // with the word hash or end.
            std::vector<std::string>& given = record.orders[*step];
            for (std::string_view order : Split(std::string_view(line).substr(space + 1), ','))
                given.emplace_back(Trim(order));
        }
    }
    // A record that was cut short lacks its last line, and would otherwise pass with 0 steps.
    if (record.result.empty()) throw DriveError(fmt::format("{} does not say how the fight ended", file.string()));
    return record;
}

// Keeps the running hash, and the checks that fall due.
class Checker {
public:
    template <class OnCheck>
    void Step(const ModelHandlerImpl& model, OnCheck&& onCheck) {
        // Runs after every step, also where no check falls due, since a step left out would change
        // all later hashes.
        AddToHash(_hash, model);
        if (model.GetStepCount() % kStepsPerHash == 0) onCheck(model.GetStepCount(), Check{_hash, UnitStates(model)});
    }

private:
    uint64_t _hash = kHashStart;
};

void RunSetup(Driver& driver, const std::vector<std::string>& setup) {
    for (const std::string& line : setup) driver.RunLine(line);
}

void RecordFight(Driver& driver, const Arguments& arguments) {
    const Path file = arguments.Text(0);
    const std::vector<std::string> setup = StageSetup(driver.Options().game.stage);
    RunSetup(driver, setup);

    std::ostringstream out;
    out << "# options: " << OptionsOf(driver) << "\n";
    out << "# The bot's fight, kept by scripts/record-fight: what the player brings, the orders by step, and every "
        << kStepsPerHash << " steps\n# the hash of all steps so far and each unit's number and hash.\n";
    for (const std::string& line : setup) out << line << "\n";
    Checker checker;
    std::map<int, std::string> lines;  // By step: the check, then the orders.
    const auto writeCheck = [&](int step, const Check& check) {
        std::string& line = lines[step];
        line += fmt::format("{} hash {:016x}", step, check.hash);
        for (const UnitState& unit : check.units) line += fmt::format(" {}:{:08x}", unit.id, unit.hash);
        line += "\n";
    };
    std::map<int, std::vector<std::string>> orders;
    FightOptions options;
    options.afterStep = [&](ModelHandlerImpl& model) { checker.Step(model, writeCheck); };
    options.onOrder = [&](int step, std::string_view order) { orders[step].emplace_back(order); };
    const FightReport report = Fight(driver, options);
    // An empty result means that the fight was still running when Fight returned, which is no end
    // to compare with.
    if (!report.win) throw DriveError("the fight did not end");
    for (const auto& [step, given] : orders) lines[step] += fmt::format("{} {}\n", step, fmt::join(given, ", "));
    for (const auto& [step, line] : lines) out << line;
    out << fmt::format("{} end {} {:016x}\n", report.steps, ResultOf(report.win), report.hash);

    // Written beside the old record and then renamed over it, so the old one stays until the new
    // one is complete.
    const Path written = Path(file).concat(".new");
    {
        std::ofstream stored(written, std::ios::binary);
        stored << out.str();
        if (!stored.flush()) throw DriveError(fmt::format("cannot write {}", written.string()));
    }
    std::error_code error;
    std::filesystem::rename(written, file, error);
    if (error) throw DriveError(fmt::format("cannot write {}: {}", file.string(), error.message()));
    driver.Print(fmt::format("recorded {} steps, a {}, in {}", report.steps, ResultOf(report.win), file.string()));
}

void ReplayFight(Driver& driver, const Arguments& arguments) {
    const Path file = arguments.Text(0);
    const Record record = Read(file);
    // Checked before anything is played, as another stage, seed or size could otherwise show as a
    // puzzling difference at some step.
    if (record.options != OptionsOf(driver))
        throw DriveError(
            fmt::format("{} was recorded with {}, not {}", file.string(), record.options, OptionsOf(driver)));
    RunSetup(driver, record.setup);

    Checker checker;
    int checked = 0;
    FightOptions options;
    options.afterStep = [&](ModelHandlerImpl& model) {
        checker.Step(model, [&](int step, const Check& now) {
            const auto recorded = record.checks.find(step);
            if (recorded == record.checks.end()) return;
            if (recorded->second.hash != now.hash) throw DriveError(Difference(model, step, recorded->second, now));
            ++checked;
        });
    };
    options.player = [&](ModelHandlerImpl& model, Orders& orders) {
        const auto due = record.orders.find(model.GetStepCount());
        if (due == record.orders.end()) return;
        for (const std::string& order : due->second) orders.Run(order);
    };
    // Well past the recorded end, so that a battle which goes on longer shows it.
    options.seconds = static_cast<float>(record.steps + 10 * kStepsPerHash) / 30;
    const FightReport report = Fight(driver, options);
    // 300 recorded steps allow (300 + 300) / 30 = 20 seconds. A fight still going then counts as
    // running, a result that RecordFight never stores.
    if (report.steps != record.steps || ResultOf(report.win) != record.result) {
        throw DriveError(fmt::format("the fight ended in a {} after {} steps; the record, in a {} after {}",
                                     ResultOf(report.win), report.steps, record.result, record.steps));
    }
    // Catches a difference in the steps after the last check: of 100 steps the last check is at
    // 90, which integer division gives.
    if (report.hash != record.hash)
        throw DriveError(fmt::format("the battle differs from the record after step {}",
                                     record.steps / kStepsPerHash * kStepsPerHash));
    driver.Print(fmt::format("as recorded: {} steps, a {}, {} hashes alike", report.steps, record.result, checked));
}

}  // namespace

// The lines go into the record, and a replay takes them from there, so a change here leaves
// existing records as they are.
std::vector<std::string> StageSetup(std::string_view stage) {
    const std::optional<StageOption> option = StageOption::Parse(stage);
    if (!option) throw DriveError("a recorded fight needs --stage");
    int level = 1;
    switch (option->kind) {
        case StageOption::Kind::Stage: level = DbStage::instance()->GetInt(option->id, DbStage::Int::level_unit); break;
        case StageOption::Kind::Tower:
            level = DbStageTower::instance()->GetInt(option->id, DbStageTower::Int::level_unit);
            break;
        case StageOption::Kind::Sprint:
            level = DbStageSprint::instance()->GetInt(option->id, DbStageSprint::Int::level_unit);
            break;
        default: break;
    }
    std::vector<std::string> setup;
    if (level >= kFullDeckLevel) setup = {"equip 0 1001", "equip 4 202", "equip 5 205"};
    // A stage of level 12 gets three equip lines and "card-level 12", one of level 4 only
    // "card-level 4"; a level under 1 becomes 1.
    setup.push_back(fmt::format("card-level {}", std::max(1, level)));
    return setup;
}

void AddFightRecordCommands(Driver& driver) {
    driver.AddCommand("record", RecordFight);
    driver.AddCommand("replay", ReplayFight);
}

}  // namespace Ostrevan::Driving
